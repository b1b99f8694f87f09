#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace wendle {

class UIState;

// The help panel's content: the keys of the entry field, the markers of the entry syntax and
// the keys of the list, in three titled sections. Static text in the interface language,
// drawn afresh when the language changes. Keys are named as Linux names them, in the words of
// the interface language.
class ShortcutsView : public QWidget {
    Q_OBJECT

public:
    struct Row {
        QString keys;
        QString description;
        friend bool operator==(const Row&, const Row&) = default;
    };

    // The quick-add key as the panel shows it.
    struct QuickAddKeyShown {
        QString name; // "Ctrl+Alt+T" in the interface's key words, or the desktop's own name
        bool available = true;
    };

    // quickAddKey gives the quick-add key as it is configured and how it stands.
    ShortcutsView(UIState& ui, std::function<QuickAddKeyShown()> quickAddKey,
                  QWidget* parent = nullptr);

    QList<Row> adding() const;
    QList<Row> markers() const;
    QList<Row> list() const;
    // "> 9/22" where numeric dates are written month first, else "> 22/9".
    static QString dateExample();

    // Draws afresh, for example when the quick-add key changed.
    void rebuild();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* section(const QString& name, const QString& title, const QList<Row>& rows,
                     int keysWidth);

    UIState& m_ui;
    std::function<QuickAddKeyShown()> m_quickAddKey;
    QVBoxLayout* m_column;
};

} // namespace wendle
