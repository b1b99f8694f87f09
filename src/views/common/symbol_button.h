#pragma once

#include "views/common/view_colours.h"

#include <QAbstractButton>

namespace wendle {

// A plain button that shows one symbol image in a view colour.
class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    SymbolButton(const QString& symbol, int size, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    Tone tone() const { return m_tone; }
    void setTone(Tone tone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_size;
    Tone m_tone = Tone::secondary;
};

} // namespace wendle
