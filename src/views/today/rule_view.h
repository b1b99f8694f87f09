#pragma once

#include <QWidget>

namespace wendle {

// The thin rule under the title line.
class RuleView : public QWidget {
    Q_OBJECT

public:
    explicit RuleView(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace wendle
