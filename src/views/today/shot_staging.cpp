#include "views/today/shot_staging.h"

#include "platform/scheduler.h"
#include "state/uistate.h"
#include "views/today/content_view.h"
#include "views/today/today_actions.h"

#include <QPointer>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace wendle {

void stageShot(ContentView& view, const ViewContext& context) {
    if (!context.prefs || !context.scheduler)
        return;
    const QVariant value = context.prefs->value(u"shot"_s);
    if (value.typeId() != QMetaType::QString)
        return;
    const QString shot = value.toString();
    QPointer<ContentView> target(&view);

    if (shot == u"composer") {
        view.setDraft(u"email Sam the deck >12/9"_s);
        context.scheduler->after(500, &view, [target] {
            if (target)
                target->setAddFocused(true);
        });
    } else if (shot == u"timeline" || shot == u"timelinescroll") {
        context.ui->setShowingArchive(true);
    } else if (shot == u"tick") {
        context.scheduler->after(4000, &view, [target] {
            if (target)
                target->actions()->tickDemo(u"Book the dentist"_s);
        });
        context.scheduler->after(6500, &view, [target] {
            if (target)
                target->actions()->tickDemo(u"Reply to Dana about Friday"_s);
        });
    }
}

} // namespace wendle
