#include "app/write_failure_text.h"

#include "language/i18n.h"
#include "store/write_failure.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace wendle {

QString writeFailureReason(int error) {
    switch (writeFailureFor(error)) {
    case WriteFailure::diskFull:
        return I18n::t(u"the disk is full"_s);
    case WriteFailure::readOnly:
        return I18n::t(u"the disk is read-only"_s);
    case WriteFailure::permissionDenied:
        return I18n::t(u"permission was denied"_s);
    case WriteFailure::other:
        break;
    }
    return I18n::t(u"the system reported an error"_s);
}

QString saveFailureText(int error) {
    return I18n::t(u"Not saved: %1. Wendle keeps your changes and tries again."_s)
        .arg(writeFailureReason(error));
}

QString loginItemFailureText(bool enabling, int error) {
    const QString text = enabling ? I18n::t(u"Start at Login could not be turned on: %1."_s)
                                  : I18n::t(u"Start at Login could not be turned off: %1."_s);
    return text.arg(writeFailureReason(error));
}

QString systemErrorText(int error) {
    if (error == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace wendle
