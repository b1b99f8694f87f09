#include "language/desktop_texts.h"

#include "language/table_file.h"

#include <QtGlobal>

#include <array>

namespace wendle {

namespace {

// Marked so that lupdate keeps them in the translation files.
constexpr std::array texts = {
    QT_TRANSLATE_NOOP("Desktop", "Daily Task List"),
    QT_TRANSLATE_NOOP("Desktop", "todo;to-do;task;tasks;list;checklist;day;today;planner;"),
    QT_TRANSLATE_NOOP("Desktop", "Your daily list"),
    QT_TRANSLATE_NOOP(
        "Desktop",
        "Wendle keeps one short list of tasks for the current day in a small floating window that "
        "stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, "
        "and a moment later it is filed away in an archive of past days."),
    QT_TRANSLATE_NOOP(
        "Desktop",
        "Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every "
        "day, “*w” on weekdays, “//” adds a note, and a date such as “>12/9” sends it to a later "
        "day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks "
        "stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task "
        "is due."),
    QT_TRANSLATE_NOOP("Desktop", "A tray icon with the number of open tasks"),
    QT_TRANSLATE_NOOP("Desktop", "Pins, highlights, notes, reordering and undo for every change"),
    QT_TRANSLATE_NOOP("Desktop", "A searchable archive, and the scheduled days ahead"),
    QT_TRANSLATE_NOOP("Desktop", "Copy the day as plain text, paste or drop text as tasks"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Light and dark appearance, warm or white paper, three text sizes"),
    QT_TRANSLATE_NOOP("Desktop", "Twelve interface languages"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Everything stays on your computer, in one JSON file with a backup for each "
                      "day."),
    QT_TRANSLATE_NOOP("Desktop", "The day’s list in its floating window"),
};

} // namespace

QStringList desktopTexts() {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

I18n::Table desktopTable(const QString& code) {
    static QHash<QString, I18n::Table> loaded;
    const auto found = loaded.constFind(code);
    if (found != loaded.constEnd())
        return *found;
    if (!I18n::translatedLanguages().contains(code))
        return {};
    return *loaded.insert(code, readTable(code, desktopTextContext, texts));
}

} // namespace wendle
