// Needle and text in UTF-8, split at the first zero byte; the quick folding must agree with
// folding both sides with ICU.

#include "language/text_search.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(bytes, 0, size);
    const size_t split = zero ? size_t(static_cast<const char*>(zero) - bytes) : size / 4;
    const QString needle = QString::fromUtf8(bytes, qsizetype(split));
    const size_t textStart = zero ? split + 1 : split;
    const QString text = QString::fromUtf8(bytes + textStart, qsizetype(size - textStart));

    const bool expected = foldForSearch(text).contains(foldForSearch(needle));
    if (FoldedNeedle(needle).isFoundIn(text) != expected)
        std::abort();
    return 0;
}
