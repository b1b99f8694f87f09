#pragma once

#include "views/archive/archive_days.h"
#include "views/common/archive_text.h"
#include "views/common/view_context.h"

#include <QFont>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <optional>

class QMenu;

namespace wendle {

// The past days of the archive, newest first: a header per day and a row per entry, with a
// check mark for what was done and a red circle for what was not. A year of archive is
// thousands of rows, so they are drawn here rather than made widgets; clicks select entries,
// the context menu brings them back or deletes them. The widget reaches rowReach beyond
// the column on both sides, where the selection background shows. Years of archive are too
// many texts to measure at once: the days from the top down to what has been in view are
// measured, those below are given heights guessed from the entries measured so far until
// they come near, or until the turns in between have measured them.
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
    QStringList headers() const;
    const QString& dayLabel(int dayIndex) const { return label(dayIndex); }
    const ViewContext& context() const { return m_context; }

    // Measures every day that begins above y, in this widget's coordinates.
    void measureThrough(int y);

    // Where things lie, in this widget's coordinates; an empty rectangle for what is not shown.
    // The days down to the one asked about are measured first.
    QRect entryRect(const TaskId& id);
    int dayTop(int dayIndex);
    std::optional<TaskId> entryAt(QPoint point) const;
    // The selected entry the keys move: the selection's lead; none without a selection.
    std::optional<TaskId> keyboardEntry() const;
    // Where an entry lies as placed now, measuring nothing: a day not yet measured gives its
    // whole block.
    QRect placedEntryRect(int dayIndex, int entryIndex) const;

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
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Placed {
        int top = 0;
        int height = 0;
        int day = 0;
        int entry = -1; // -1: the day's header, or a whole day not yet measured
    };

    void place(int width) const;
    void measureDays(int count, bool shown = true);
    void measureMore();
    const QString& label(int dayIndex) const;
    std::optional<qreal> longestHeader() const;
    int headerHeight(int dayIndex, int columnWidth) const;
    int entryHeight(const ArchivedItem& entry, int textWidth) const;
    void paintEntry(QPainter& p, const ArchivedItem& entry, const QRect& rect, bool selected) const;
    const Placed* placedAt(int y) const;

    ViewContext m_context;
    QList<archiveDays::PastDay> m_days;
    QDateTime m_now;
    Look m_look;
    bool m_pressed = false;

    // Headers by day, for the date and language they were made in.
    mutable QHash<DayKey, QString> m_labels;
    QDate m_labelDate;
    QString m_labelLanguage;
    mutable std::optional<qreal> m_longestHeader; // for the labels and look above

    // The days that begin above m_measuredTo, and at least the first m_measuredDays, are measured.
    int m_measuredTo;
    int m_measuredDays = 0;
    QTimer* m_measuring; // the next few days, on the next turn

    mutable int m_placedWidth = -1;
    mutable int m_height = 0;
    mutable bool m_stale = false;      // more days to measure below the first m_placedExact
    mutable int m_placedExact = 0;     // the leading days placed at their measured heights
    mutable int m_measuredEntries = 0; // in those days, and their height
    mutable qint64 m_measuredHeight = 0;
    mutable QList<Placed> m_placed;
    mutable QList<int> m_headerRow; // index into m_placed, by day
    // An entry's day and place in it, made when first asked for.
    QHash<TaskId, std::pair<int, int>> m_entryOf;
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
