#pragma once

#include "views/archive_days.h"
#include "views/archive_text.h"
#include "views/view_context.h"

#include <QFont>
#include <QHash>
#include <QWidget>

#include <optional>

class QMenu;

namespace wendle {

// The past days of the archive, newest first: a header per day and a row per entry, with a
// check mark for what was done and a red circle for what was not. A year of archive is
// thousands of rows, so they are drawn here rather than made widgets; clicks select entries,
// the context menu brings them back or deletes them. The widget reaches RowView::reach beyond
// the column on both sides, where the selection background shows.
class ArchivePastView : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QFont taskFont;
        QFont noteFont;
        QFont headerFont;
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit ArchivePastView(const ViewContext& context, QWidget* parent = nullptr);

    void setDays(const QList<archiveDays::PastDay>& days, const QDateTime& now, const Look& look);
    const QList<archiveDays::PastDay>& days() const { return m_days; }
    QStringList headers() const { return m_labels; }

    // Where things lie, in this widget's coordinates; an empty rectangle for what is not shown.
    QRect entryRect(const TaskId& id) const;
    int dayTop(int dayIndex) const;
    std::optional<TaskId> entryAt(QPoint point) const;

    // The context menu of an entry, built afresh; the caller owns it.
    QMenu* makeContextMenu(const TaskId& id);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Placed {
        int top = 0;
        int height = 0;
        int day = 0;
        int entry = -1; // -1: the day's header
    };

    void place(int width) const;
    int entryHeight(const ArchivedItem& entry, int textWidth) const;
    void paintEntry(QPainter& p, const ArchivedItem& entry, const QRect& rect, bool selected) const;
    const Placed* placedAt(int y) const;

    ViewContext m_context;
    QList<archiveDays::PastDay> m_days;
    QStringList m_labels;
    Look m_look;
    bool m_pressed = false;

    mutable int m_placedWidth = -1;
    mutable int m_height = 0;
    mutable QList<Placed> m_placed;
    mutable QHash<TaskId, int> m_rowOf; // index into m_placed
    // Entry heights at the last few text widths: the scroll view tries the width with and
    // without its scroll bar in turn.
    struct Heights {
        int width = 0;
        QHash<TaskId, int> of;
    };
    mutable QList<Heights> m_heights; // the most recent width first
    ArchiveText m_taskText;
    ArchiveText m_noteText;
    ArchiveText m_headerText;
    bool m_measured = false;
};

} // namespace wendle
