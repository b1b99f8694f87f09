#pragma once

#include <QProxyStyle>

class QMenu;
class QWidget;

namespace wendle {

// The menus of the rows: one item, the destructive one, in the accent red; and a section's
// title (a menu's inline group, such as "Repeat") below its separator line, where the items'
// titles begin, in the colour of a disabled item.
class MenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit MenuStyle(const QString& destructiveText);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    QString m_destructive;
};

// An empty row menu named name, drawn in that style with destructiveText as its red item.
QMenu* rowMenu(QWidget* parent, const QString& name, const QString& destructiveText);

} // namespace wendle
