// Decodes arbitrary bytes as the notification centre's file, as a launch reads it. Whatever
// it keeps must be written to a file that reads back to the same requests and the same bytes.
#include "fuzz_require.h"
#include "platform/notification_file.h"

#include <cstdint>

using namespace wendle;
using wendle::fuzz::require;

namespace {

bool sameRequests(const QList<PendingNotification>& a, const QList<PendingNotification>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a[i].request == b[i].request) || a[i].intervalDue != b[i].intervalDue)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<PendingNotification> read = decodeNotificationFile(bytes);
    const QByteArray written = encodeNotificationFile(read);
    const QList<PendingNotification> again = decodeNotificationFile(written);
    require(again.size() == read.size(), "requests kept");
    require(encodeNotificationFile(again) == written, "bytes written again");
    require(sameRequests(decodeNotificationFile(encodeNotificationFile(again)), again),
            "requests read again");
    return 0;
}
