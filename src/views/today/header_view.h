#pragma once

#include "views/common/view_context.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace wendle {

class TextBlock;

// The title line: the date (or the archive's title), and on the trailing side the count of
// open tasks, "all done", or the archive's count. A double click anywhere on it collapses or
// expands the window. The window's controls float over its top leading corner: the title keeps
// clear of them, beside them when compact and below them otherwise.
class HeaderView : public QWidget {
    Q_OBJECT

public:
    HeaderView(const ViewContext& context, QWidget* parent = nullptr);

    // Reads the store and the display state again.
    void refresh();
    // The window controls over the line, followed as they change; none: the line has its
    // corner to itself.
    void setControls(QWidget* controls);

    // Between the controls and the title, as between the window's edge and the controls.
    static constexpr int controlsGap = 10;

    TextBlock* title() const { return m_title; }
    TextBlock* dayCount() const { return m_dayCount; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Padding {
        int top, leading, trailing, bottom;
    };
    Padding padding() const;
    int lineAscent() const;
    int lineDescent() const;
    void place();

    ViewContext m_context;
    QPointer<QWidget> m_controls;
    // What the title may say, longest first; the first that fits is shown.
    QStringList m_titleForms;
    TextBlock* m_title;
    TextBlock* m_archiveCount;
    TextBlock* m_dayCount;
};

} // namespace wendle
