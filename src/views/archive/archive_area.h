#pragma once

#include "views/common/view_context.h"

#include <QWidget>

namespace wendle {

class ArchiveSearchField;
class ArchiveView;
class TextButton;

// What the today window shows in place of its list while the archive is open: the pane, a
// "Today" button back to the list, and the search field.
class ArchiveArea : public QWidget {
    Q_OBJECT

public:
    explicit ArchiveArea(const ViewContext& context, QWidget* parent = nullptr);

    ArchiveView* pane() const { return m_pane; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    ViewContext m_context;
    ArchiveView* m_pane;
    QWidget* m_todayLine;
    TextButton* m_today;
    ArchiveSearchField* m_search;
};

} // namespace wendle
