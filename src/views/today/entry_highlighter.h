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
    // now gives the present moment, against which date tokens are read.
    EntryHighlighter(QTextDocument* document, std::function<QDateTime()> now);

protected:
    void highlightBlock(const QString& text) override;

private:
    std::function<QDateTime()> m_now;
};

} // namespace wendle
