#pragma once

#include <QString>

namespace wendle {

// Why a write failed, in the user's words, from its errno: "the disk is full".
QString writeFailureReason(int error);
// "Not saved: the disk is full. Wendle keeps your changes and tries again."
QString saveFailureText(int error);
// "Start at Login could not be turned on: permission was denied."
QString loginItemFailureText(bool enabling, int error);
// The system's own words for an errno, for a tooltip; empty when there is no reason.
QString systemErrorText(int error);

} // namespace wendle
