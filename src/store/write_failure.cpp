#include "store/write_failure.h"

#include <cerrno>

namespace wendle {

WriteFailure writeFailureFor(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::diskFull;
    case EROFS:
        return WriteFailure::readOnly;
    case EACCES:
    case EPERM:
        return WriteFailure::permissionDenied;
    default:
        return WriteFailure::other;
    }
}

} // namespace wendle
