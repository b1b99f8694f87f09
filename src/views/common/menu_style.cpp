#include "views/common/menu_style.h"

#include "views/common/view_colours.h"

#include <QApplication>
#include <QMenu>
#include <QStyleOptionMenuItem>

namespace wendle {

namespace {

bool isSection(const QStyleOptionMenuItem* item) {
    return item && item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty();
}

// The section's separator line, without its title.
QStyleOptionMenuItem separatorOf(const QStyleOptionMenuItem& section) {
    QStyleOptionMenuItem line = section;
    line.text.clear();
    return line;
}

// The section's title as the style draws an item that cannot be chosen.
QStyleOptionMenuItem titleOf(const QStyleOptionMenuItem& section) {
    QStyleOptionMenuItem title = section;
    title.menuItemType = QStyleOptionMenuItem::Normal;
    title.checkType = QStyleOptionMenuItem::NotCheckable;
    title.checked = false;
    title.icon = QIcon();
    title.state &= ~(QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Sunken);
    title.palette.setCurrentColorGroup(QPalette::Disabled);
    return title;
}

} // namespace

MenuStyle::MenuStyle(const QString& destructiveText)
    : QProxyStyle(QApplication::style()->name())
    , m_destructive(destructiveText) {}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && isSection(item)) {
        // The style draws a section's title at the menu's edge, far from the items' titles.
        QStyleOptionMenuItem line = separatorOf(*item);
        const int lineHeight =
            QProxyStyle::sizeFromContents(CT_MenuItem, &line, QSize(2, 2), widget).height();
        line.rect.setHeight(lineHeight);
        QProxyStyle::drawControl(element, &line, painter, widget);
        QStyleOptionMenuItem title = titleOf(*item);
        title.rect.setTop(item->rect.top() + lineHeight);
        QProxyStyle::drawControl(element, &title, painter, widget);
        return;
    }
    if (element == CE_MenuItem && item && item->text == m_destructive) {
        QStyleOptionMenuItem red = *item;
        red.palette.setColor(QPalette::ButtonText, toneColour(widget, Tone::accent));
        red.palette.setColor(QPalette::WindowText, toneColour(widget, Tone::accent));
        red.palette.setColor(QPalette::Text, toneColour(widget, Tone::accent));
        QProxyStyle::drawControl(element, &red, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !isSection(item))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QStyleOptionMenuItem line = separatorOf(*item);
    const QStyleOptionMenuItem title = titleOf(*item);
    const QSize text(item->fontMetrics.horizontalAdvance(item->text), item->fontMetrics.height());
    const QSize lineSize = QProxyStyle::sizeFromContents(type, &line, QSize(2, 2), widget);
    const QSize titleSize = QProxyStyle::sizeFromContents(type, &title, text, widget);
    return {qMax(lineSize.width(), titleSize.width()), lineSize.height() + titleSize.height()};
}

QMenu* rowMenu(QWidget* parent, const QString& name, const QString& destructiveText) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    auto* style = new MenuStyle(destructiveText);
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

} // namespace wendle
