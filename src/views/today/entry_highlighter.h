#pragma once

#include <QDateTime>
#include <QSyntaxHighlighter>

#include <functional>

namespace wendle {

// Colours the entry syntax of the entry field, line by line, as the user types. The colours
// and fonts are display attributes only: the text handed on stays plain.
class EntryHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // now gives the present moment, against which date tokens are read; the colours are those
    // of the appearance field draws in.
    EntryHighlighter(QTextDocument* document, const QWidget* field, std::function<QDateTime()> now);

protected:
    void highlightBlock(const QString& text) override;

private:
    const QWidget* m_field;
    std::function<QDateTime()> m_now;
};

} // namespace wendle
