#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace wendle {

// When a local notification is shown: once on a calendar day at a whole hour of local time,
// or once a number of seconds after it was submitted.
struct NotificationTrigger {
    enum class Kind { calendar, interval };

    Kind kind = Kind::calendar;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    qint64 seconds = 0; // interval only

    static NotificationTrigger calendarDay(QDate date, int hour) {
        return {Kind::calendar, date.year(), date.month(), date.day(), hour, 0};
    }
    static NotificationTrigger interval(qint64 seconds) {
        return {Kind::interval, 0, 0, 0, 0, seconds};
    }

    // The day of a calendar trigger; none for an interval or for components that name no day.
    std::optional<QDate> calendarDate() const {
        if (kind != Kind::calendar)
            return std::nullopt;
        const QDate date(year, month, day);
        if (!date.isValid())
            return std::nullopt;
        return date;
    }

    friend bool operator==(const NotificationTrigger&, const NotificationTrigger&) = default;
};

struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    bool defaultSound = true;
    NotificationTrigger trigger;

    friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

enum class NotificationPermission { notDetermined, denied, allowed };

// The local notification service: requests wait here until their trigger comes, then the
// desktop shows them. Everything is called on the main thread.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual NotificationPermission permission() const = 0;
    // Asks the user; the answer may come later, on the main thread.
    virtual void requestPermission(std::function<void(bool granted)> answer) = 0;

    // The requests not yet shown, in the order they were submitted.
    virtual QList<NotificationRequest> pendingRequests() const = 0;
    // A request whose identifier is already pending replaces it.
    virtual void submit(const NotificationRequest& request) = 0;
    // The same as submitting each in turn; a centre may store them all in one go.
    virtual void submitAll(const QList<NotificationRequest>& requests) {
        for (const NotificationRequest& request : requests)
            submit(request);
    }
    virtual void withdraw(const QStringList& identifiers) = 0;
};

} // namespace wendle
