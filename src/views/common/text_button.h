#pragma once

#include "views/common/view_colours.h"

#include <QAbstractButton>

namespace wendle {

// A plain text button in a view colour (secondary unless told), with no frame or background.
class TextButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TextButton(QWidget* parent = nullptr);

    void setButtonFont(const QFont& font);
    void setTone(Tone tone);
    int firstBaseline() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone m_tone = Tone::secondary;
};

} // namespace wendle
