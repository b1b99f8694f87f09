#pragma once

#include "platform/global_hot_key.h"
#include "state/notice_board.h"

#include <QKeySequence>
#include <QString>

#include <optional>

namespace wendle {

// The quick-add key as the interface names it: the desktop's own name for its trigger when it
// gave one, else the key ("Ctrl+Alt+T"), or "None".
QString quickAddKeyName(const QKeySequence& key, const GlobalHotKey::State& state);
// What stops or limits the key, in one sentence; empty when it works everywhere, is off or is
// still being asked for.
QString quickAddKeyProblem(const QKeySequence& key, const GlobalHotKey::State& state);
// How the key stands, for the dialog that chooses it.
QString quickAddKeyStatus(const QKeySequence& key, const GlobalHotKey::State& state);
// Whether the key can be pressed to bring Wendle forward, wherever that reaches.
bool quickAddKeyWorks(const GlobalHotKey::State& state);
// The window's notice about the key; none when there is nothing to say.
std::optional<Notice> quickAddKeyNotice(const QKeySequence& key, const GlobalHotKey::State& state);

} // namespace wendle
