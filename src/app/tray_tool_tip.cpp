#include "app/tray_tool_tip.h"

#include "language/i18n.h"

using namespace Qt::StringLiterals;

namespace wendle {

QString trayToolTip(int openCount, const QString& problem) {
    const QString state = openCount > 0 ? I18n::t(u"%1 to do"_s).arg(I18n::tasksCount(openCount))
                                        : I18n::t(u"all done"_s);
    QString tip = u"Wendle — "_s + state;
    if (!problem.isEmpty())
        tip += u'\n' + problem;
    return tip;
}

} // namespace wendle
