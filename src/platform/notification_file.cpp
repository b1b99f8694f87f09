#include "platform/notification_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wendle {

namespace {

QJsonObject requestToJson(const NotificationRequest& request, const QDateTime& intervalDue) {
    QJsonObject object{
        {QStringLiteral("identifier"), request.identifier},
        {QStringLiteral("title"), request.title},
        {QStringLiteral("body"), request.body},
        {QStringLiteral("sound"), request.defaultSound},
    };
    const NotificationTrigger& t = request.trigger;
    if (t.kind == NotificationTrigger::Kind::calendar) {
        object.insert(QStringLiteral("calendar"), QJsonObject{
                                                      {QStringLiteral("year"), t.year},
                                                      {QStringLiteral("month"), t.month},
                                                      {QStringLiteral("day"), t.day},
                                                      {QStringLiteral("hour"), t.hour},
                                                  });
    } else {
        object.insert(QStringLiteral("interval"),
                      QJsonObject{
                          {QStringLiteral("seconds"), t.seconds},
                          {QStringLiteral("due"), intervalDue.toUTC().toString(Qt::ISODateWithMs)},
                      });
    }
    return object;
}

std::optional<PendingNotification> requestFromJson(const QJsonObject& object) {
    PendingNotification pending;
    NotificationRequest& request = pending.request;
    request.identifier = object.value(QStringLiteral("identifier")).toString();
    request.title = object.value(QStringLiteral("title")).toString();
    request.body = object.value(QStringLiteral("body")).toString();
    request.defaultSound = object.value(QStringLiteral("sound")).toBool(true);
    if (request.identifier.isEmpty())
        return std::nullopt;
    if (object.contains(QStringLiteral("calendar"))) {
        const QJsonObject c = object.value(QStringLiteral("calendar")).toObject();
        request.trigger = {
            NotificationTrigger::Kind::calendar,      c.value(QStringLiteral("year")).toInt(),
            c.value(QStringLiteral("month")).toInt(), c.value(QStringLiteral("day")).toInt(),
            c.value(QStringLiteral("hour")).toInt(),  0};
        return pending;
    }
    if (!object.contains(QStringLiteral("interval")))
        return std::nullopt;
    const QJsonObject i = object.value(QStringLiteral("interval")).toObject();
    // A number out of the integer range reads as 0; a plain cast would be undefined.
    request.trigger = NotificationTrigger::interval(i.value(QStringLiteral("seconds")).toInteger());
    pending.intervalDue =
        QDateTime::fromString(i.value(QStringLiteral("due")).toString(), Qt::ISODateWithMs);
    // A moment the file could not write back ("9999-12-31T24:00" is in the year 10000) would be
    // lost at the next launch; it is dropped now instead.
    const int year = pending.intervalDue.toUTC().date().year();
    if (!pending.intervalDue.isValid() || year < 1 || year > 9999)
        return std::nullopt;
    return pending;
}

} // namespace

QList<PendingNotification> decodeNotificationFile(const QByteArray& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonArray list = document.object().value(QStringLiteral("pending")).toArray();
    QList<PendingNotification> pending;
    for (const QJsonValue& value : list) {
        if (auto one = requestFromJson(value.toObject()))
            pending.append(std::move(*one));
    }
    return pending;
}

QByteArray encodeNotificationFile(const QList<PendingNotification>& pending) {
    QJsonArray list;
    for (const PendingNotification& one : pending)
        list.append(requestToJson(one.request, one.intervalDue));
    const QJsonObject root{{QStringLiteral("version"), 1}, {QStringLiteral("pending"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace wendle
