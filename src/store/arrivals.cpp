#include "store/arrivals.h"

#include "language/calendar.h"
#include "language/i18n.h"
#include "platform/notification_center.h"
#include "store/store.h"

#include <QPointer>

namespace wendle {

namespace {

const QString arrivalPrefix = QStringLiteral("arrival-");
constexpr int arrivalHour = 8;
constexpr qint64 testArrivalDelaySeconds = 5;

QString arrivalBody() {
    return I18n::t(QStringLiteral("On your list today."));
}

} // namespace

QString arrivalIdentifier(const ScheduledItem& entry) {
    return arrivalPrefix + entry.id.toString(QUuid::WithoutBraces).toUpper();
}

void submitTestArrival(NotificationCenter& center, const QString& title) {
    center.submit({arrivalPrefix + QStringLiteral("test"), title, arrivalBody(), true,
                   NotificationTrigger::interval(testArrivalDelaySeconds)});
}

void Store::resyncArrivalNotifications() {
    if (m_loading || !m_services.notifications)
        return;
    const DayKey today = todayKey();
    ScheduledList upcoming;
    for (const ScheduledItem& entry : std::as_const(m_scheduled)) {
        if (entry.date > today)
            upcoming.append(entry);
    }

    NotificationCenter& center = *m_services.notifications;
    switch (center.permission()) {
    case NotificationPermission::denied:
        return;
    case NotificationPermission::notDetermined:
        if (upcoming.isEmpty())
            return;
        center.requestPermission([store = QPointer<Store>(this), upcoming](bool granted) {
            if (granted && store)
                store->pushArrivalRequests(upcoming);
        });
        return;
    case NotificationPermission::allowed:
        pushArrivalRequests(upcoming);
        return;
    }
}

// Requests for later days are rebuilt from the entries; one for today or earlier that has not
// been shown yet stays, whatever became of its entry.
void Store::pushArrivalRequests(const ScheduledList& upcoming) {
    NotificationCenter& center = *m_services.notifications;
    const DayKey today = todayKey();

    QStringList stale;
    for (const NotificationRequest& request : center.pendingRequests()) {
        if (!request.identifier.startsWith(arrivalPrefix))
            continue;
        const auto day = request.trigger.calendarDate();
        if (day && calendar::dayKey(*day) <= today)
            continue;
        stale.append(request.identifier);
    }
    if (!stale.isEmpty())
        center.withdraw(stale);

    const QString body = arrivalBody();
    QList<NotificationRequest> requests;
    for (const ScheduledItem& entry : upcoming) {
        const auto date = calendar::dateFromDayKey(entry.date);
        if (!date)
            continue;
        requests.append({arrivalIdentifier(entry), entry.item.text, body, true,
                         NotificationTrigger::calendarDay(*date, arrivalHour)});
    }
    // In one go: a paste of many dated lines would otherwise rewrite the centre's file once
    // for every one of them.
    center.submitAll(requests);
}

} // namespace wendle
