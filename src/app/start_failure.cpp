#include "app/start_failure.h"

#include "language/i18n.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace wendle {

QString startFailureText(const SingleInstance::Failure& failure) {
    using Kind = SingleInstance::Failure::Kind;
    const QString reason =
        failure.error != 0 ? QString::fromLocal8Bit(std::strerror(failure.error)) : QString();
    switch (failure.kind) {
    case Kind::folderNotPrivate:
        return I18n::t(u"Wendle cannot start: %1 is not a private folder of yours."_s)
            .arg(failure.path);
    case Kind::lockNotCreated:
        return I18n::t(u"Wendle cannot start: its lock file %1 cannot be created (%2)."_s)
            .arg(failure.path, reason);
    case Kind::lockNotOurs:
        return I18n::t(u"Wendle cannot start: its lock file %1 is not a file of yours."_s)
            .arg(failure.path);
    case Kind::noAnswer:
        return I18n::t(u"Wendle is already running but did not answer at %1."_s).arg(failure.path);
    case Kind::none:
        break;
    }
    return {};
}

} // namespace wendle
