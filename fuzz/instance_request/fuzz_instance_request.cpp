// What anyone who reaches the instance socket can send: arbitrary bytes, arriving in pieces of
// any size. The reader never holds more than a line's worth, passes on lines only, and every
// request it reads is written by a later launch as a line that reads back the same.
#include "fuzz_require.h"
#include "platform/instance_request.h"

#include <algorithm>
#include <cstdint>

using namespace wendle;
using wendle::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte sets the size of the pieces, as reads of the socket return them.
    const size_t piece = 1 + size_t(data[0]) * 67;
    LineSplitter splitter;
    for (size_t at = 1; at < size; at += piece) {
        const QByteArrayView chunk(reinterpret_cast<const char*>(data) + at,
                                   qsizetype(std::min(piece, size - at)));
        const auto lines = splitter.feed(chunk);
        if (!lines) {
            require(!splitter.feed("activate\n"), "nothing read after an overflow");
            return 0;
        }
        for (const QByteArray& line : *lines) {
            require(line.size() <= LineSplitter::maxLineBytes, "line within the limit");
            require(!line.contains('\n'), "one line");
            const auto request = parseInstanceRequest(line);
            if (!request)
                continue;
            const QByteArray sent = instanceRequestLine(*request);
            require(sent.endsWith('\n') && sent.count('\n') == 1, "one line sent");
            require(parseInstanceRequest(QByteArrayView(sent).chopped(1)) == request,
                    "request read back");
        }
    }
    return 0;
}
