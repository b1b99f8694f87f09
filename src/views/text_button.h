#pragma once

#include "views/view_colours.h"

#include <QAbstractButton>

namespace wendle {

// A plain text button in a view colour, with no frame or background.
class TextButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TextButton(QWidget* parent = nullptr);

    void setButtonFont(const QFont& font);
    int firstBaseline() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace wendle
