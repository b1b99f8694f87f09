#pragma once

#include <QWidget>

namespace wendle {

class Composer;

// The entry area below the list: the "plus" symbol and the entry field on a rounded
// background that brightens while the field has the keyboard focus.
class AddField : public QWidget {
    Q_OBJECT

public:
    AddField(Composer* composer, QWidget* parent = nullptr);

    Composer* composer() const { return m_composer; }
    void setFocused(bool focused);
    bool focused() const { return m_focused; }
    qreal backgroundOpacity() const { return m_focused ? 0.08 : 0.05; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();
    QRect backgroundRect() const;

    Composer* m_composer;
    bool m_focused = false;
};

} // namespace wendle
