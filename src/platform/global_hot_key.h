#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace wendle {

class Scheduler;

// A key combination that reaches Wendle wherever the keyboard focus is. On X11 the key is
// grabbed on the root window with every lock-key variant; on a Wayland session, or without X11,
// the desktop portal's global shortcuts come first. The state says whether the key works, and
// why not when it does not.
class GlobalHotKey : public QObject {
    Q_OBJECT

public:
    enum class Status {
        off,         // no key is asked for
        pending,     // the desktop was asked and has not answered yet
        held,        // pressing the key reaches Wendle
        taken,       // another application holds the key
        unusable,    // the keyboard has no such key, or it cannot be a global key
        refused,     // the desktop's shortcuts portal refused the key
        noAnswer,    // the portal did not answer in time; a late answer still counts
        unsupported, // neither X11 nor a shortcuts portal: no global key at all
    };

    struct State {
        Status status = Status::off;
        QString trigger;        // the key as the desktop says it triggers it (portal only)
        bool onlyInX11 = false; // held through X11 on a Wayland session: X11 windows only

        friend bool operator==(const State&, const State&) = default;
    };

    class Backend;

    // The backends of this desktop: the portal first on a Wayland session or without X11, the
    // X11 grab where there is an X server.
    explicit GlobalHotKey(Scheduler& scheduler, QObject* parent = nullptr);
    // Backends in the order they are tried; a later one takes over when the one before it
    // reports that the desktop does not have it (Status::unsupported).
    explicit GlobalHotKey(std::vector<std::unique_ptr<Backend>> backends,
                          QObject* parent = nullptr);
    ~GlobalHotKey() override;

    // Replaces any earlier key; an empty sequence gives up the key. Only the first chord counts.
    void setKey(const QKeySequence& key);
    const QKeySequence& key() const { return m_key; }
    const State& state() const { return m_state; }

    // The session is a Wayland one, whatever platform the toolkit runs on.
    static bool isWaylandSession();

Q_SIGNALS:
    // Delivered on a later turn of the event loop, once the toolkit has seen the key's time.
    void pressed();
    void stateChanged();

private:
    void reported(std::size_t backend, const State& state);
    void setState(const State& state);

    std::vector<std::unique_ptr<Backend>> m_backends;
    std::size_t m_active = 0;
    QKeySequence m_key;
    State m_state;
};

// One way of holding a key. A backend reports the outcome of each grab, at once or later, and
// again whenever it changes.
class GlobalHotKey::Backend {
public:
    virtual ~Backend() = default;
    // Starts holding the key in place of any earlier one.
    virtual void grab(QKeyCombination key) = 0;
    virtual void release() = 0;

    // Set by the owner before the first grab.
    std::function<void()> onPress;
    std::function<void(const State&)> onReport;

protected:
    void report(const State& state) const {
        if (onReport)
            onReport(state);
    }
    void press() const {
        if (onPress)
            onPress();
    }
};

} // namespace wendle
