#pragma once

namespace wendle {

// What a failed write means to the user, from the errno it failed with.
enum class WriteFailure { diskFull, readOnly, permissionDenied, other };

WriteFailure writeFailureFor(int error);

} // namespace wendle
