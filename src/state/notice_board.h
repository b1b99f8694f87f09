#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace wendle {

// One line the today window shows above the entry field: something went wrong that the user
// should know of, with at most one thing to do about it.
struct Notice {
    // Also the order the notices are shown in, the most serious first.
    enum class Topic { saving, quickAddKey, startAtLogin };

    Topic topic = Topic::saving;
    QString text;
    QString detail;      // the tooltip: the system's own words; may be empty
    QString actionTitle; // the button's title; empty: no button
    bool dismissible = true;

    friend bool operator==(const Notice&, const Notice&) = default;
};

// The notices shown now, at most one for each topic. Whoever knows about a topic posts and
// withdraws its notice; the views show them and pass on the user's answers.
class NoticeBoard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QList<Notice>& notices() const { return m_notices; }
    const Notice* find(Notice::Topic topic) const;

    // Shows the notice in place of the topic's present one.
    void post(const Notice& notice);
    void withdraw(Notice::Topic topic);
    // The user closed it; a notice that may not be dismissed stays.
    void dismiss(Notice::Topic topic);
    // The user pressed its button.
    void invoke(Notice::Topic topic);

Q_SIGNALS:
    void changed();
    void actionInvoked(wendle::Notice::Topic topic);

private:
    QList<Notice> m_notices;
};

} // namespace wendle
