#pragma once

#include "model/todo_item.h"

#include <QList>

#include <string>
#include <vector>

namespace wendle {

// An archive entry by where it stands: the day's index in the archive, the entry's in the day.
struct ArchivePlace {
    int day = 0;
    int entry = 0;
    friend bool operator==(const ArchivePlace&, const ArchivePlace&) = default;
};

// The archive search, run on every keystroke over years of entries. Each archive day's texts and
// notes are kept folded for comparison, refolded only when the day's entry list changes, so a
// query costs one scan of the folded text instead of folding every entry again. The folded days
// stand in archive order, so a keystroke looks nothing up; the answer is places, so it touches
// no entry that does not match.
class ArchiveSearchIndex {
public:
    // The entries whose text or one of whose notes contains the query (case folded, accents
    // significant), in archive order. The query must not be empty.
    const QList<ArchivePlace>& matching(const Archive& archive, QStringView query);

private:
    struct FoldedDay {
        QList<ArchivedItem> items; // shares the day's list, which detaches on any change
        std::u16string text;       // every piece folded and followed by a separator
        QList<qsizetype> entryStarts;
    };

    QList<ArchivePlace> search(const Archive& archive, QStringView query);
    void align(const Archive& archive);
    static bool holds(const FoldedDay& folded, const ArchiveDay& day);
    static FoldedDay fold(const ArchiveDay& day);

    std::vector<FoldedDay> m_days; // by the archive's days, once aligned
    Archive m_aligned;             // shares the archive's list, which detaches on any change
    // The last answer: the pane and the title line ask the same question on every keystroke.
    QString m_lastQuery;
    QList<ArchivePlace> m_lastPlaces;
};

} // namespace wendle
