#pragma once

#include <QWidget>

namespace wendle {

class ScrollWatchView;

// The thin rule labelled "Today" between the future and the past of the archive; the pane
// watches where it lies to tell which of the two is in view.
class ArchiveTodayRule : public QWidget {
    Q_OBJECT

public:
    explicit ArchiveTodayRule(QWidget* parent = nullptr);

    ScrollWatchView* watcher() const { return m_watcher; }
    // Reads the label afresh, for a change of language.
    void refresh();
    QString text() const { return m_text; }
    // The row's height, without the space below it.
    int rowHeight() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ScrollWatchView* m_watcher;
    QString m_text;
};

} // namespace wendle
