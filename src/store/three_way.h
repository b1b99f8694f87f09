#pragma once

namespace wendle {

// The side of a three-way merge whose change counts as the later one where both sides changed
// the same thing.
enum class MergeSide { ours, theirs };

// The side to take whole when at most one side changed a value against the base (null when both
// sides added it): the changed one, or either when both hold the same. Null when both changed it
// differently.
template <typename V> const V* takeWhole(const V* base, const V& ours, const V& theirs) {
    if (ours == theirs || (base && theirs == *base))
        return &ours;
    if (base && ours == *base)
        return &theirs;
    return nullptr;
}

} // namespace wendle
