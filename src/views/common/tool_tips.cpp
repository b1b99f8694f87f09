#include "views/common/tool_tips.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>

namespace wendle::toolTips {

namespace {

// The tooltip a widget would show at a point: a menu's is that of its item there, when the menu
// shows item tooltips and the item has one of its own.
QString toolTipAt(const QWidget* widget, QPoint at) {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (!menu)
        return widget->toolTip();
    const QAction* action = menu->toolTipsVisible() ? menu->actionAt(at) : nullptr;
    if (!action)
        return {};
    // Without a tooltip of its own an item answers its title, which the menu does not show.
    const QString tip = action->toolTip();
    return tip == QString(action->text()).remove(u'&') ? QString() : tip;
}

class ToolTipWrap : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(widget, help->pos());
        if (text.isEmpty())
            return false;
        const QString shown = wrapped(text, QToolTip::font());
        if (shown == text)
            return false; // Qt shows it as it is
        QToolTip::showText(help->globalPos(), shown, widget, QRect(), widget->toolTipDuration());
        return true;
    }
};

} // namespace

QString wrapped(const QString& text, const QFont& font, int width) {
    if (Qt::mightBeRichText(text))
        return text;
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A line broken between words ends in the space it was broken at.
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines.append(part);
        }
        layout.endLayout();
    }
    return lines.join(u'\n');
}

void wrapAtReadableWidth() {
    static QPointer<ToolTipWrap> wrap;
    if (wrap || !qApp)
        return;
    wrap = new ToolTipWrap(qApp);
    qApp->installEventFilter(wrap);
}

} // namespace wendle::toolTips
