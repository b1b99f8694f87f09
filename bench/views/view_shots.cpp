// Renders the today window in every appearance, paper tone and text size into PNG files, for
// looking at: view_shots OUTPUT_FOLDER
#include "sample_day.h"
#include "store/store.h"
#include "view_harness.h"

#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace wendle;

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"/tmp/wendle-shots"_s;
    QDir().mkpath(out);

    for (const bool dark : {false, true}) {
        for (const QString& tone : {u"warm"_s, u"plain"_s}) {
            for (const QString& size : {u"small"_s, u"medium"_s, u"large"_s}) {
                bench::ViewHarness h;
                h.prefs.setValue(u"paperTone"_s, tone);
                h.prefs.setValue(u"textSize"_s, size);
                h.start(bench::sampleDay());
                h.applyAppearance(dark);
                TodoList tomorrow{TodoItem::make(u"Renew passport"_s)};
                h.store->setTomorrow(tomorrow);
                h.view->resize(300, 460);
                h.view->show();
                // A selected row, as after a click (which takes the focus from the entry).
                QApplication::processEvents();
                if (QWidget* focused = QApplication::focusWidget())
                    focused->clearFocus();
                h.sel->selectOnly(h.store->items()[2].id);
                QApplication::processEvents();
                const QString name =
                    u"%1/%2-%3-%4.png"_s.arg(out, dark ? u"dark"_s : u"light"_s, tone, size);
                h.view->grab().save(name);
                QTextStream(stdout) << name << '\n';
            }
        }
    }
    return 0;
}
