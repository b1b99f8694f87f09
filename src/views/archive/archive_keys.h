#pragma once

#include "views/common/key_context.h"
#include "views/common/key_stroke.h"

namespace wendle {

// The keys of the archive pane: deleting the selected entries, Escape back to today's list,
// select all, and moving or extending the selection through the entries shown.
KeyAction archiveKeyAction(const KeyContext& context, const KeyStroke& stroke);

} // namespace wendle
