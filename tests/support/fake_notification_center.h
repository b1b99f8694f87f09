#pragma once

#include "platform/notification_center.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace wendle::test {

// Keeps requests in memory and never shows any. Permission questions wait until the test
// answers them, oldest first.
class FakeNotificationCenter final : public NotificationCenter {
public:
    NotificationPermission state = NotificationPermission::allowed;
    QList<NotificationRequest> pending;
    int permissionQuestions = 0;
    int submitCalls = 0;
    QList<QStringList> withdrawCalls;

    NotificationPermission permission() const override { return state; }

    void requestPermission(std::function<void(bool granted)> answer) override {
        ++permissionQuestions;
        m_unanswered.append(std::move(answer));
    }

    QList<NotificationRequest> pendingRequests() const override { return pending; }

    void submit(const NotificationRequest& request) override {
        ++submitCalls;
        const auto same = std::find_if(pending.begin(), pending.end(), [&](const auto& p) {
            return p.identifier == request.identifier;
        });
        if (same != pending.end())
            *same = request;
        else
            pending.append(request);
    }

    void withdraw(const QStringList& identifiers) override {
        withdrawCalls.append(identifiers);
        pending.removeIf([&](const auto& p) { return identifiers.contains(p.identifier); });
    }

    // Answers the oldest open question; the state follows the answer, as the system's would.
    void answerPermission(bool granted) {
        if (m_unanswered.isEmpty())
            return;
        state = granted ? NotificationPermission::allowed : NotificationPermission::denied;
        const auto answer = m_unanswered.takeFirst();
        answer(granted);
    }
    int unansweredQuestions() const { return int(m_unanswered.size()); }

    std::optional<NotificationRequest> request(const QString& identifier) const {
        for (const auto& p : pending) {
            if (p.identifier == identifier)
                return p;
        }
        return std::nullopt;
    }

    QStringList identifiers() const {
        QStringList ids;
        for (const auto& p : pending)
            ids.append(p.identifier);
        return ids;
    }

private:
    QList<std::function<void(bool)>> m_unanswered;
};

} // namespace wendle::test
