#pragma once

#include <QString>
#include <QStringList>

namespace wendle {

// What the command line asks for. It is read before the application object exists, so that
// --help and --version need no display and never reach a running Wendle.
struct CommandLine {
    enum class Action { run, help, version, misuse };

    Action action = Action::run;
    bool newTask = false;
    QString misuse;   // the one-line complaint for Action::misuse
    QString platform; // Qt's -platform, if given
    QString display;  // Qt's -display, if given
};

// arguments[0] is the program. Qt's own -platform, -display and -session (a session manager
// restarts programs with the last) are accepted with their value and left for Qt to take.
CommandLine parseCommandLine(const QStringList& arguments);
CommandLine parseCommandLine(int argc, const char* const* argv);

// In the interface language, each ending in a newline.
QString usageText();
QString versionText();
QString misuseText(const CommandLine& command);

} // namespace wendle
