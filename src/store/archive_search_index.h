#pragma once

#include "model/todo_item.h"

#include <QList>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <utility>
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
    ArchiveSearchIndex() = default;
    ArchiveSearchIndex(const ArchiveSearchIndex&) = delete;
    ArchiveSearchIndex& operator=(const ArchiveSearchIndex&) = delete;
    ~ArchiveSearchIndex();

    // Folds the days of the archive that are not folded yet on a thread of their own, so that
    // the first keystroke finds them folded. The thread reads only its own copy of the archive,
    // whose lists are shared and detach on any change here; the next search takes the days that
    // still hold, waiting for the folding if it is not done.
    void prepare(const Archive& archive);
    // The entries whose text or one of whose notes contains the query (case folded, accents
    // significant), in archive order. The query must not be empty.
    const QList<ArchivePlace>& matching(const Archive& archive, QStringView query);

private:
    struct FoldedDay {
        QList<ArchivedItem> items; // shares the day's list, which detaches on any change
        std::u16string text;       // every piece folded and followed by a separator
        QList<qsizetype> entryStarts;
    };

    using FoldedDays = std::vector<std::pair<int, FoldedDay>>; // by the day's index

    QList<ArchivePlace> search(const Archive& archive, QStringView query);
    void adoptPrepared();
    void align(const Archive& archive);
    static bool holds(const FoldedDay& folded, const ArchiveDay& day);
    static FoldedDay fold(const ArchiveDay& day);

    std::vector<FoldedDay> m_days; // by the archive's days, once aligned
    Archive m_aligned;             // shares the archive's list, which detaches on any change
    // The last answer: the pane and the title line ask the same question on every keystroke.
    QString m_lastQuery;
    QList<ArchivePlace> m_lastPlaces;
    // Folded from m_aligned: nothing aligns the index again before they are adopted.
    std::future<FoldedDays> m_prepared;
    std::shared_ptr<std::atomic<bool>> m_stopPreparing;
};

} // namespace wendle
