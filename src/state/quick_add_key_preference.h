#pragma once

#include <QKeySequence>

class QSettings;

namespace wendle::preferences {

// Ctrl+Alt+T: the quick-add key until another is chosen.
QKeySequence defaultQuickAddKey();

// The "quickAddKey" preference, a key in its portable text ("Ctrl+Alt+T") or "none". Empty for
// "none"; the default when nothing, or nothing that names a key, is stored.
QKeySequence readQuickAddKey(const QSettings& settings);
// Stores the key's first chord; an empty key is stored as "none".
void writeQuickAddKey(QSettings& settings, const QKeySequence& key);

} // namespace wendle::preferences
