#pragma once

#include "model/todo_item.h"

#include <QHash>
#include <QList>

#include <string>

namespace wendle {

// The archive search, run on every keystroke over years of entries. Each archive day's texts and
// notes are kept folded for comparison, refolded only when the day's entry list changes, so a
// query costs one scan of the folded text instead of folding every entry again.
class ArchiveSearchIndex {
public:
    // The entries whose text or one of whose notes contains the query (case folded, accents
    // significant), in archive order. The query must not be empty.
    QList<TaskId> matching(const Archive& archive, QStringView query);

private:
    struct FoldedDay {
        QList<ArchivedItem> items; // shares the day's list, which detaches on any change
        std::u16string text;       // every piece folded and followed by a separator
        QList<qsizetype> entryStarts;
    };

    QList<TaskId> search(const Archive& archive, QStringView query);
    const FoldedDay& folded(const ArchiveDay& day);
    void dropDaysNotIn(const Archive& archive);

    QHash<DayKey, FoldedDay> m_days;
    // The last answer: the pane and the title line ask the same question on every keystroke.
    Archive m_lastArchive; // shares the archive's list, which detaches on any change
    QString m_lastQuery;
    QList<TaskId> m_lastIDs;
};

} // namespace wendle
