#include "views/common/menu_style.h"

#include "views/common/view_colours.h"

#include <QApplication>
#include <QStyleOptionMenuItem>

namespace wendle {

MenuStyle::MenuStyle(const QString& destructiveText)
    : QProxyStyle(QApplication::style()->name())
    , m_destructive(destructiveText) {}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->text == m_destructive) {
        QStyleOptionMenuItem red = *item;
        red.palette.setColor(QPalette::ButtonText, toneColour(Tone::accent));
        red.palette.setColor(QPalette::WindowText, toneColour(Tone::accent));
        red.palette.setColor(QPalette::Text, toneColour(Tone::accent));
        QProxyStyle::drawControl(element, &red, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace wendle
