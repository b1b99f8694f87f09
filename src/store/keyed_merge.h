#pragma once

#include "store/three_way.h"

#include <QHash>
#include <QList>

#include <optional>
#include <utility>

namespace wendle {

// A three-way merge of a list whose elements have an identity (a key), against the common base
// of both sides.
//
// Which elements stay: mergeOne(base, ours, theirs) decides for every key that either side
// holds, with a null pointer where a version lacks the element, and returns the merged element
// or nothing to drop it. keepChanged is the usual rule for records.
//
// In what order: the side that reordered the elements both it and the base hold leads (the newer
// one when both did). Its elements keep their order; an element only the other side holds goes
// just before the next element after it on that side that the leading side also holds, or at
// the end when there is none, so that additions at the top, in the middle and at the end stay
// there. Linear in the lengths of the lists.
template <typename T, typename KeyOf, typename MergeOne>
QList<T> mergeKeyed(const QList<T>& base, const QList<T>& ours, const QList<T>& theirs,
                    MergeSide newer, KeyOf keyOf, MergeOne mergeOne) {
    using Key = std::decay_t<decltype(keyOf(std::declval<const T&>()))>;
    const auto indexOf = [&](const QList<T>& list) {
        QHash<Key, qsizetype> index;
        index.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i)
            index.insert(keyOf(list[i]), i); // a key twice: the last one counts
        return index;
    };
    const QHash<Key, qsizetype> inBase = indexOf(base);
    const QHash<Key, qsizetype> inOurs = indexOf(ours);
    const QHash<Key, qsizetype> inTheirs = indexOf(theirs);
    const auto find = [](const QList<T>& list, const QHash<Key, qsizetype>& index,
                         const Key& key) -> const T* {
        const auto it = index.constFind(key);
        return it == index.cend() ? nullptr : &list[*it];
    };

    QHash<Key, T> kept;
    for (auto it = inOurs.cbegin(); it != inOurs.cend(); ++it) {
        if (auto merged = mergeOne(find(base, inBase, it.key()), &ours[*it],
                                   find(theirs, inTheirs, it.key())))
            kept.insert(it.key(), std::move(*merged));
    }
    for (auto it = inTheirs.cbegin(); it != inTheirs.cend(); ++it) {
        if (inOurs.contains(it.key()))
            continue;
        if (auto merged = mergeOne(find(base, inBase, it.key()), nullptr, &theirs[*it]))
            kept.insert(it.key(), std::move(*merged));
    }

    // Whether a side moved elements it shares with the base relative to each other.
    const auto reordered = [&](const QList<T>& side, const QHash<Key, qsizetype>& inSide) {
        qsizetype b = 0;
        for (const T& element : side) {
            const Key key = keyOf(element);
            if (!inBase.contains(key))
                continue;
            while (b < base.size() && !inSide.contains(keyOf(base[b])))
                ++b;
            if (b == base.size() || keyOf(base[b]) != key)
                return true;
            ++b;
        }
        return false;
    };
    const bool oursMoved = reordered(ours, inOurs);
    const bool theirsMoved = reordered(theirs, inTheirs);
    const bool theirsLead = theirsMoved && (!oursMoved || newer == MergeSide::theirs);
    const QList<T>& lead = theirsLead ? theirs : ours;
    const QList<T>& other = theirsLead ? ours : theirs;
    const QHash<Key, qsizetype>& inLead = theirsLead ? inTheirs : inOurs;

    // The other side's own elements, grouped before the next element they precede there.
    QHash<Key, QList<Key>> before;
    QList<Key> pending;
    for (const T& element : other) {
        const Key key = keyOf(element);
        if (inLead.contains(key)) {
            if (!pending.isEmpty())
                before.insert(key, std::exchange(pending, {}));
        } else if (kept.contains(key)) {
            pending.append(key);
        }
    }

    QList<T> result;
    result.reserve(kept.size());
    const auto take = [&](const Key& key) {
        auto it = kept.find(key);
        if (it == kept.end())
            return;
        result.append(std::move(*it));
        kept.erase(it);
    };
    for (const T& element : lead) {
        const Key key = keyOf(element);
        if (const auto group = before.constFind(key); group != before.cend()) {
            for (const Key& earlier : *group)
                take(earlier);
        }
        take(key);
    }
    for (const Key& last : std::as_const(pending))
        take(last);
    return result;
}

// The usual rule for one record: kept with both sides' changes merged when both sides hold it;
// dropped when one side removed it and the other left it as it was; kept as changed or added
// when only one side holds it.
template <typename T, typename MergeBoth>
std::optional<T> keepChanged(const T* base, const T* ours, const T* theirs, MergeBoth mergeBoth) {
    if (ours && theirs)
        return mergeBoth(base, *ours, *theirs);
    const T& only = ours ? *ours : *theirs;
    if (base && only == *base)
        return std::nullopt;
    return only;
}

} // namespace wendle
