#pragma once

#include <QProxyStyle>

namespace wendle {

// Draws one item of a menu, the destructive one, in the accent red.
class MenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit MenuStyle(const QString& destructiveText);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    QString m_destructive;
};

} // namespace wendle
