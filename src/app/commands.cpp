#include "app/commands.h"

#include "language/i18n.h"

#include <QAction>
#include <QActionGroup>

namespace wendle {

namespace {

// The English title, kept on the action for later changes of language.
constexpr char sourceTitle[] = "wendleSourceTitle";

// Keys that a window or an open menu runs; a widget shortcut is the focused field's own.
bool runsKeys(const QAction* action) {
    return action->shortcutContext() != Qt::WidgetShortcut && !action->shortcuts().isEmpty();
}

} // namespace

Commands::Commands(QObject* parent)
    : QObject(parent) {}

QAction* Commands::make(const QString& name, const char* title, Titles titles) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    const QString english = QString::fromUtf8(title);
    if (titles == Titles::translated)
        action->setProperty(sourceTitle, english);
    action->setText(titles == Titles::translated ? I18n::t(english) : english);
    return action;
}

QAction* Commands::add(const QString& name, const char* title, const QObject* receiver,
                       std::function<void()> handler, const QList<QKeySequence>& keys,
                       Qt::ShortcutContext context) {
    QAction* action = make(name, title, Titles::translated);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    connect(action, &QAction::triggered, receiver, [handler = std::move(handler)] { handler(); });
    return action;
}

QActionGroup* Commands::addChoices(const QString& name, const QList<CommandChoice>& choices,
                                   const QObject* receiver,
                                   std::function<void(const QString&)> choose, Titles titles) {
    QActionGroup* group = this->choices(name);
    if (!group) {
        group = new QActionGroup(this);
        group->setObjectName(name);
        // check() keeps one checked; an exclusive group would draw radio dots for check marks.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    }
    for (const CommandChoice& c : choices) {
        const QString value = QString::fromUtf8(c.value);
        QAction* action = make(name + u':' + value, c.title, titles);
        action->setCheckable(true);
        action->setData(value);
        group->addAction(action);
        connect(action, &QAction::triggered, receiver, [choose, value] { choose(value); });
    }
    return group;
}

QAction* Commands::action(const QString& name) const {
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

QActionGroup* Commands::choices(const QString& name) const {
    return findChild<QActionGroup*>(name, Qt::FindDirectChildrenOnly);
}

void Commands::check(const QString& choiceSet, const QString& value) const {
    const QActionGroup* group = choices(choiceSet);
    if (!group)
        return;
    for (QAction* a : group->actions())
        a->setChecked(a->data().toString() == value);
}

QAction* Commands::forKey(const QKeySequence& key) const {
    for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (a->isEnabled() && runsKeys(a) && a->shortcuts().contains(key))
            return a;
    }
    return nullptr;
}

QList<QAction*> Commands::withKeys() const {
    QList<QAction*> found;
    for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (runsKeys(a))
            found.append(a);
    }
    return found;
}

void Commands::retranslate() {
    for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant english = a->property(sourceTitle);
        if (english.isValid())
            a->setText(I18n::t(english.toString()));
    }
}

} // namespace wendle
