#pragma once

#include "platform/notification_center.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace wendle {

// A request as the desktop notification centre keeps it.
struct PendingNotification {
    NotificationRequest request;
    QDateTime intervalDue; // interval triggers: the moment fixed at submission
};

// The centre's file: {"version": 1, "pending": [request, ...]}, each request
// {"identifier", "title", "body", "sound", and either
//  "calendar": {"year", "month", "day", "hour"} or "interval": {"seconds", "due"}},
// "due" being the moment fixed at submission as ISO 8601 UTC with milliseconds.
// Decoding keeps every request it can make sense of and skips the rest: the requests are
// derived from the day file, and the next launch makes the missing ones again.
QList<PendingNotification> decodeNotificationFile(const QByteArray& bytes);
QByteArray encodeNotificationFile(const QList<PendingNotification>& pending);

} // namespace wendle
