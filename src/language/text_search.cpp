#include "language/text_search.h"

#include <QVarLengthArray>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <array>
#include <string_view>

namespace wendle {

namespace {

std::u16string foldWithIcu(QStringView text) {
    icu::UnicodeString folded(reinterpret_cast<const char16_t*>(text.utf16()),
                              int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status) && !nfc->isNormalized(folded, status) && U_SUCCESS(status))
        folded = nfc->normalize(folded, status);
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    return std::u16string(folded.getBuffer(), size_t(folded.length()));
}

// The folding of each character below U+0590 that NFC leaves alone whatever precedes it, so
// that a text made only of such characters folds character by character. Characters outside
// the table go through ICU.
struct FoldEntry {
    char16_t length = 0; // 0: not in the table
    std::array<char16_t, 3> units{};
};

constexpr char16_t tableEnd = 0x0590;

std::array<FoldEntry, tableEnd> buildFoldTable() {
    std::array<FoldEntry, tableEnd> table{};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return table;
    for (char16_t c = 0; c < tableEnd; ++c) {
        const icu::UnicodeString single(c);
        if (!nfc->hasBoundaryBefore(c) || !nfc->isNormalized(single, status) || U_FAILURE(status))
            continue;
        icu::UnicodeString folded(single);
        folded.foldCase(U_FOLD_CASE_DEFAULT);
        if (folded.length() > 3)
            continue;
        table[c].length = char16_t(folded.length());
        for (int32_t i = 0; i < folded.length(); ++i)
            table[c].units[size_t(i)] = folded[i];
    }
    return table;
}

const std::array<FoldEntry, tableEnd>& foldTable() {
    static const std::array<FoldEntry, tableEnd> table = buildFoldTable();
    return table;
}

// Kana, CJK ideographs and Hangul syllables: no case, and NFC leaves them alone.
bool foldsToItself(char16_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3);
}

using Buffer = QVarLengthArray<char16_t, 256>;

// Folds the text without ICU when every character allows it.
bool foldQuickly(QStringView text, Buffer& out) {
    const auto& table = foldTable();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            out.append(c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c);
        } else if (c < tableEnd) {
            const FoldEntry& entry = table[c];
            if (entry.length == 0)
                return false;
            out.append(entry.units.data(), entry.length);
        } else if (foldsToItself(c)) {
            out.append(c);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

FoldedNeedle::FoldedNeedle(QStringView needle)
    : m_folded(foldWithIcu(needle)) {}

bool FoldedNeedle::isFoundIn(QStringView haystack) const {
    if (m_folded.empty())
        return true;
    Buffer quick;
    if (foldQuickly(haystack, quick))
        return std::u16string_view(quick.constData(), size_t(quick.size())).find(m_folded) !=
               std::u16string_view::npos;
    return foldWithIcu(haystack).find(m_folded) != std::u16string::npos;
}

bool containsFolded(QStringView haystack, QStringView needle) {
    return FoldedNeedle(needle).isFoundIn(haystack);
}

QString foldForSearch(QStringView text) {
    const std::u16string folded = foldWithIcu(text);
    return QString(reinterpret_cast<const QChar*>(folded.data()), qsizetype(folded.size()));
}

} // namespace wendle
