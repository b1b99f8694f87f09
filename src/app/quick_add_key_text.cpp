#include "app/quick_add_key_text.h"

#include "language/i18n.h"
#include "views/common/key_names.h"

using namespace Qt::StringLiterals;

namespace wendle {

using Status = GlobalHotKey::Status;

QString quickAddKeyName(const QKeySequence& key, const GlobalHotKey::State& state) {
    if (key.isEmpty())
        return I18n::t(u"None"_s);
    if (!state.trigger.isEmpty())
        return state.trigger;
    return keyName(key);
}

QString quickAddKeyProblem(const QKeySequence& key, const GlobalHotKey::State& state) {
    const QString name = quickAddKeyName(key, state);
    switch (state.status) {
    case Status::off:
    case Status::pending:
        return {};
    case Status::held:
        if (state.onlyInX11)
            return I18n::
                t(u"%1 works only inside X11 applications: this desktop offers no global shortcuts."_s)
                    .arg(name);
        return {};
    case Status::taken:
        return I18n::t(u"%1 is used by another application."_s).arg(name);
    case Status::unusable:
        return I18n::t(u"%1 cannot be used as a global key on this keyboard."_s).arg(name);
    case Status::refused:
        return I18n::t(u"The desktop did not allow %1 as the quick-add key."_s).arg(name);
    case Status::noAnswer:
        return I18n::t(u"The desktop has not answered the request for %1."_s).arg(name);
    case Status::unsupported:
        return I18n::t(u"This desktop offers no global keys: %1 does nothing here."_s).arg(name);
    }
    return {};
}

QString quickAddKeyStatus(const QKeySequence& key, const GlobalHotKey::State& state) {
    if (key.isEmpty() || state.status == Status::off)
        return I18n::t(u"No quick-add key: the tray and a new launch bring Wendle forward."_s);
    const QString name = quickAddKeyName(key, state);
    if (state.status == Status::pending)
        return I18n::t(u"Trying %1…"_s).arg(name);
    if (state.status == Status::held && !state.onlyInX11)
        return I18n::t(u"%1 works: it brings Wendle forward from anywhere."_s).arg(name);
    return quickAddKeyProblem(key, state);
}

bool quickAddKeyWorks(const GlobalHotKey::State& state) {
    return state.status == Status::held;
}

std::optional<Notice> quickAddKeyNotice(const QKeySequence& key, const GlobalHotKey::State& state) {
    const QString problem = quickAddKeyProblem(key, state);
    if (problem.isEmpty())
        return std::nullopt;
    Notice notice;
    notice.topic = Notice::Topic::quickAddKey;
    notice.text = problem;
    // Another key helps unless the desktop has no global keys at all, or this one works.
    if (state.status != Status::unsupported && state.status != Status::held)
        notice.actionTitle = I18n::t(u"Choose…"_s);
    return notice;
}

} // namespace wendle
