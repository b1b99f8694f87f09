#pragma once

#include <QWidget>

class QLineEdit;

namespace wendle {

class UIState;

// The archive's search field below the pane: a magnifying glass and a plain field on a
// rounded background, bound both ways to the archive query.
class ArchiveSearchField : public QWidget {
    Q_OBJECT

public:
    explicit ArchiveSearchField(UIState& ui, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    // Reads the font and the placeholder afresh.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect backgroundRect() const;
    void place();

    UIState& m_ui;
    QLineEdit* m_field;
};

} // namespace wendle
