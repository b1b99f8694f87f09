#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QActionGroup;
class QWidget;

namespace wendle {

// One value of a choice set: its title in English, the key of the language tables, and the
// value it stands for.
struct CommandChoice {
    const char* title;
    const char* value;
};

// The application's commands: one named QAction each, with its title, its keys and its handler,
// and one exclusive group per choice set. The menus, the menu button and the window all use
// these same actions, so a key is bound in one place. Titles come from the language tables
// and follow a change of language.
class Commands : public QObject {
    Q_OBJECT

public:
    enum class Titles { translated, asTheyStand };

    explicit Commands(QObject* parent = nullptr);

    // A command named name ("undo"), whose handler runs while receiver lives. Its keys work
    // wherever the context says; with Qt::WidgetShortcut they are only shown, for the focused
    // field handles them itself.
    QAction* add(const QString& name, const char* title, const QObject* receiver,
                 std::function<void()> handler, const QList<QKeySequence>& keys = {},
                 Qt::ShortcutContext context = Qt::WindowShortcut);
    // A choice set named name: one checkable action per choice, named "name:value". Choices
    // added under the same name join the set.
    QActionGroup* addChoices(const QString& name, const QList<CommandChoice>& choices,
                             const QObject* receiver,
                             std::function<void(const QString& value)> choose,
                             Titles titles = Titles::translated);

    // The command or choice set of that name; none when there is no such.
    QAction* action(const QString& name) const;
    QActionGroup* choices(const QString& name) const;
    // Checks the choice of that value; an unknown value leaves every choice unchecked.
    void check(const QString& choiceSet, const QString& value) const;

    // The enabled command that key runs; none when no command has it.
    QAction* forKey(const QKeySequence& key) const;
    // The commands whose keys a window takes up.
    QList<QAction*> withKeys() const;

    // Titles in the current language.
    void retranslate();

private:
    QAction* make(const QString& name, const char* title, Titles titles);
};

} // namespace wendle
