#include "app/quick_add_key.h"

#include "state/quick_add_key_preference.h"

#include <QSettings>

namespace wendle {

QuickAddKey::QuickAddKey(QSettings& prefs, GlobalHotKey& hotKey, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_hotKey(hotKey) {
    connect(&m_hotKey, &GlobalHotKey::pressed, this, &QuickAddKey::pressed);
    connect(&m_hotKey, &GlobalHotKey::stateChanged, this, &QuickAddKey::hotKeyChanged);
}

void QuickAddKey::start() {
    m_key = preferences::readQuickAddKey(m_prefs);
    m_hotKey.setKey(m_key);
    hotKeyChanged();
}

void QuickAddKey::tryKey(const QKeySequence& key) {
    const QKeySequence chord = key.isEmpty() ? QKeySequence() : QKeySequence(key[0]);
    m_trying = chord;
    m_lastTrial = {chord, {GlobalHotKey::Status::pending, {}, false}};
    Q_EMIT trialChanged();
    // Asked again even when it is the key held now: whoever took it may have let it go.
    m_hotKey.setKey(chord);
    // Giving up the key when there is none changes no state.
    if (m_trying && m_hotKey.state().status != GlobalHotKey::Status::pending)
        hotKeyChanged();
}

void QuickAddKey::hotKeyChanged() {
    const GlobalHotKey::State state = m_hotKey.state();
    if (!m_trying) {
        if (m_hotKey.key() != m_key || state == m_state)
            return;
        m_state = state;
        Q_EMIT changed();
        return;
    }
    if (state.status == GlobalHotKey::Status::pending)
        return;
    const QKeySequence tried = *m_trying;
    m_trying.reset();
    m_lastTrial = {tried, state};
    const bool works = tried.isEmpty() || state.status == GlobalHotKey::Status::held;
    if (works) {
        preferences::writeQuickAddKey(m_prefs, tried);
        m_key = tried;
        m_state = state;
        Q_EMIT changed();
    }
    Q_EMIT trialChanged();
    if (!works)
        m_hotKey.setKey(m_key);
}

} // namespace wendle
