#pragma once

#include <QKeySequence>
#include <QObject>

#include <memory>

namespace wendle {

// A key combination that reaches Wendle wherever the keyboard focus is. On X11 the key is
// grabbed on the root window with every lock-key variant; elsewhere the desktop portal's global
// shortcuts are used when the desktop offers them. A refused registration is silent: the key
// then simply does nothing.
class GlobalHotKey : public QObject {
    Q_OBJECT

public:
    explicit GlobalHotKey(QObject* parent = nullptr);
    ~GlobalHotKey() override;

    // Replaces any earlier registration. Returns whether the key is now held.
    bool registerKey(const QKeySequence& key);
    void unregisterKey();

Q_SIGNALS:
    // Delivered on a later turn of the event loop, once the toolkit has seen the key's time.
    void pressed();

public:
    class Backend;

private:
    std::unique_ptr<Backend> m_backend;
};

class GlobalHotKey::Backend {
public:
    virtual ~Backend() = default;
    virtual bool grab(QKeyCombination key) = 0;
    virtual void release() = 0;
};

} // namespace wendle
