#include "app/command_line.h"

#include "language/i18n.h"

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// Qt reads these from the arguments itself, each with its value, with one dash or two.
enum class QtOption { none, platform, display, session };

QtOption qtOption(QStringView argument) {
    if (argument.startsWith(u"--"))
        argument = argument.mid(1);
    if (argument == u"-platform")
        return QtOption::platform;
    if (argument == u"-display")
        return QtOption::display;
    if (argument == u"-session")
        return QtOption::session;
    return QtOption::none;
}

CommandLine misuse(const QString& complaint) {
    CommandLine command;
    command.action = CommandLine::Action::misuse;
    command.misuse = complaint;
    return command;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine command;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--new-task") {
            command.newTask = true;
        } else if (argument == u"--help" || argument == u"-h") {
            help = true;
        } else if (argument == u"--version" || argument == u"-v") {
            version = true;
        } else if (const QtOption option = qtOption(argument); option != QtOption::none) {
            if (i + 1 >= arguments.size())
                return misuse(I18n::t(u"option %1 needs a value"_s).arg(argument));
            const QString& value = arguments[++i];
            if (option == QtOption::platform)
                command.platform = value;
            else if (option == QtOption::display)
                command.display = value;
        } else if (argument.startsWith(u'-')) {
            return misuse(I18n::t(u"unknown option: %1"_s).arg(argument));
        } else {
            return misuse(I18n::t(u"unexpected argument: %1"_s).arg(argument));
        }
    }
    // Asking for help wins over everything else that is well formed.
    if (help)
        command.action = CommandLine::Action::help;
    else if (version)
        command.action = CommandLine::Action::version;
    return command;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parseCommandLine(arguments);
}

QString usageText() {
    const auto line = [](const char* option, const QString& text) -> QString {
        return u"  "_s + QString::fromLatin1(option).leftJustified(16) + text + u'\n';
    };
    return I18n::t(u"Usage: %1"_s).arg(u"wendle [--new-task]"_s) + u'\n' +
           I18n::t(u"Your daily list."_s) + u"\n\n"_s +
           line("--new-task",
                I18n::t(u"bring Wendle forward with the entry field focused, starting it if "
                        u"needed"_s)) +
           line("-h, --help", I18n::t(u"show this help and exit"_s)) +
           line("-v, --version", I18n::t(u"show the version and exit"_s));
}

QString versionText() {
    return u"Wendle "_s + QStringLiteral(WENDLE_VERSION) + u'\n';
}

QString misuseText(const CommandLine& command) {
    return u"wendle: "_s + command.misuse + u"\n\n"_s + usageText();
}

} // namespace wendle
