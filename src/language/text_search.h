#pragma once

#include <QString>

#include <string>

namespace wendle {

// Case-insensitive containment for the archive search: both texts in NFC with full Unicode
// case folding, so "STRASSE" finds "Straße" while accents stay significant ("eclair" does not
// find "éclair"). The needle is folded once; looking it up in many texts is cheap.
class FoldedNeedle {
public:
    explicit FoldedNeedle(QStringView needle);

    bool isEmpty() const { return m_folded.empty(); }
    // An empty needle is found in every text.
    bool isFoundIn(QStringView haystack) const;

private:
    std::u16string m_folded;
};

bool containsFolded(QStringView haystack, QStringView needle);

// The text in NFC, case-folded: what the search compares.
QString foldForSearch(QStringView text);

} // namespace wendle
