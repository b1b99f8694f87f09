#pragma once

#include "platform/global_hot_key.h"

#include <QKeySequence>
#include <QObject>

#include <optional>

class QSettings;

namespace wendle {

// The quick-add key as the user chose it: the "quickAddKey" preference, held through the
// global key. Another key is tried before it is kept: it is stored only once it works, and
// until then the stored key stays in force.
class QuickAddKey : public QObject {
    Q_OBJECT

public:
    struct Trial {
        QKeySequence key;
        GlobalHotKey::State state;
    };

    // hotKey outlives this object.
    QuickAddKey(QSettings& prefs, GlobalHotKey& hotKey, QObject* parent = nullptr);

    // Takes up the stored key.
    void start();

    // The stored key (empty: none) and how it stands.
    const QKeySequence& key() const { return m_key; }
    const GlobalHotKey::State& state() const { return m_state; }

    // Tries a key and keeps it once it works; otherwise the stored key is taken up again. An
    // empty key (none) always works.
    void tryKey(const QKeySequence& key);
    bool trying() const { return m_trying.has_value(); }
    // The key tried last and how it went.
    const Trial& lastTrial() const { return m_lastTrial; }

Q_SIGNALS:
    void pressed();
    // The stored key, or how it stands, changed.
    void changed();
    // The key tried has its answer (lastTrial), or is still being asked for.
    void trialChanged();

private:
    void hotKeyChanged();

    QSettings& m_prefs;
    GlobalHotKey& m_hotKey;
    QKeySequence m_key;
    GlobalHotKey::State m_state;
    std::optional<QKeySequence> m_trying;
    Trial m_lastTrial;
};

} // namespace wendle
