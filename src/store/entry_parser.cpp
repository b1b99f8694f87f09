#include "language/date_token.h"
#include "store/line_breaks.h"
#include "store/store.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace wendle {

namespace {

constexpr qsizetype noteLimit = 10;

// Character positions of one text, so that marker checks compare whole characters: a marker
// whose last character carries a combining mark, or whose space is joined to the character
// before it, is not a marker. Positions stay valid while the text is only cut from its end.
// The boundaries are worked out on the first question only, as most lines never ask one.
class Clusters {
public:
    explicit Clusters(QString text)
        : m_text(std::move(text)) {}

    bool isBoundary(qsizetype position) {
        if (!m_finder)
            m_finder.emplace(QTextBoundaryFinder::Grapheme, m_text);
        m_finder->setPosition(position);
        return m_finder->isAtBoundary();
    }

private:
    QString m_text;
    std::optional<QTextBoundaryFinder> m_finder;
};

bool endsWithMarker(const QString& text, QStringView marker, Clusters& clusters) {
    return text.endsWith(marker) && clusters.isBoundary(text.size() - marker.size());
}

void chopAndTrim(QString& text, qsizetype count) {
    text.chop(count);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
}

// Splits at every " //" that stands between whole characters, from the start.
QStringList splitAtNoteSeparators(const QString& line) {
    static const QString separator = QStringLiteral(" //");
    QStringList pieces;
    qsizetype pieceStart = 0;
    qsizetype from = 0;
    Clusters clusters(line);
    while (true) {
        const qsizetype at = line.indexOf(separator, from);
        if (at < 0)
            break;
        const qsizetype after = at + separator.size();
        if (clusters.isBoundary(at) && clusters.isBoundary(after)) {
            pieces.append(line.mid(pieceStart, at - pieceStart));
            pieceStart = after;
            from = after;
        } else {
            from = at + 1;
        }
    }
    pieces.append(line.mid(pieceStart));
    return pieces;
}

bool startsWithCharacter(const QString& text, QStringView prefix) {
    if (!text.startsWith(prefix))
        return false;
    return text.size() == prefix.size() || Clusters(text).isBoundary(prefix.size());
}

bool isIndented(const QString& line) {
    return startsWithCharacter(line, u" ") || startsWithCharacter(line, u"\t");
}

QString withoutBullet(const QString& line) {
    static const QStringView bullets[] = {u"- ",      u"* ",   u"\u2022 ", u"\u25CB ",
                                          u"\u2713 ", u"[ ] ", u"[x] "};
    for (QStringView bullet : bullets) {
        if (startsWithCharacter(line, bullet))
            return line.mid(bullet.size());
    }
    return line;
}

} // namespace

std::optional<ParsedEntry> Store::parseEntry(const QString& line, const QDateTime& now) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    QString text = trimmed;
    QStringList notes;
    const QStringList pieces = splitAtNoteSeparators(trimmed);
    if (pieces.size() > 1 && !pieces.first().trimmed().isEmpty()) {
        text = pieces.first().trimmed();
        for (qsizetype i = 1; i < pieces.size() && notes.size() < noteLimit; ++i) {
            const QString note = pieces[i].trimmed();
            if (!note.isEmpty())
                notes.append(note);
        }
    }

    // A half-typed note separator.
    if (Clusters clusters(text); endsWithMarker(text, u" /", clusters))
        chopAndTrim(text, 2);

    std::optional<DayKey> sendDate;
    if (auto token = extractDateToken(text, now)) {
        text = std::move(token->first);
        sendDate = std::move(token->second);
    }

    bool pinned = sendDate.has_value();
    bool repeats = false;
    bool weekdays = false;
    text = std::move(text).trimmed(); // from here on the text is only cut from its end
    Clusters clusters(text);
    while (true) {
        while (endsWithMarker(text, u" !", clusters)) {
            chopAndTrim(text, 2);
            pinned = true;
        }
        if (endsWithMarker(text, u" *w", clusters)) {
            chopAndTrim(text, 3);
            repeats = weekdays = true;
        } else if (endsWithMarker(text, u" *", clusters)) {
            chopAndTrim(text, 2);
            repeats = true;
        } else {
            break;
        }
    }

    TodoItem item = TodoItem::make(text, notes);
    item.repeats = repeats;
    item.pinnedTop = pinned;
    item.schedule = weekdays ? Schedule::weekdays : Schedule::everyDay;
    return ParsedEntry{std::move(item), std::move(sendDate)};
}

void Store::commit(TodoItem item, std::optional<DayKey> sendDate, bool toTomorrow) {
    if (sendDate) {
        addScheduled(std::move(*sendDate), std::move(item));
    } else if (toTomorrow) {
        TodoList tomorrow = m_tomorrow;
        tomorrow.append(std::move(item));
        setTomorrow(std::move(tomorrow));
    } else {
        TodoList items = m_items;
        placeOnList(items, std::move(item));
        setItems(std::move(items));
    }
}

// Commits the entries as one commit after another would, but assigns each list it changes only
// once: a paste of many lines then saves the day file a few times instead of once per line,
// and leaves the same lists, the same file and the same single undo step.
void Store::commitAll(const QList<ParsedEntry>& entries, bool toTomorrow) {
    if (entries.size() == 1) {
        commit(entries.first().item, entries.first().sendDate, toTomorrow);
        return;
    }
    const SaveBatch batch(*this);
    TodoList pinnedOnTop; // newest first, as each one is inserted at the top in turn
    TodoList appended;
    TodoList tomorrow;
    ScheduledList scheduled;
    for (const ParsedEntry& entry : entries) {
        if (entry.sendDate)
            scheduled.append({QUuid::createUuid(), *entry.sendDate, entry.item});
        else if (toTomorrow)
            tomorrow.append(entry.item);
        else if (entry.item.pinnedTop)
            pinnedOnTop.append(entry.item);
        else
            appended.append(entry.item);
    }
    if (!pinnedOnTop.isEmpty() || !appended.isEmpty()) {
        std::reverse(pinnedOnTop.begin(), pinnedOnTop.end());
        TodoList items = std::move(pinnedOnTop);
        items.append(m_items);
        items.append(std::move(appended));
        setItems(std::move(items));
    }
    if (!tomorrow.isEmpty())
        setTomorrow(m_tomorrow + tomorrow);
    if (!scheduled.isEmpty()) {
        // Sorting once after all appends orders equal days as sorting after each append would.
        ScheduledList all = m_scheduled + scheduled;
        sortScheduledByDate(all);
        setScheduled(std::move(all));
    }
}

namespace {

// Hands each line of text that holds something to take, without its bullet, with whether it
// is indented: an indented line below an entry is a note of it.
template <typename Take> void forEachEntryLine(const QString& text, Take take) {
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        const QString line = text.mid(lineStart, i - lineStart);
        lineStart = i + 1;
        QString content = withoutBullet(line.trimmed());
        if (!content.isEmpty())
            take(std::move(content), isIndented(line));
    }
}

} // namespace

void Store::addLines(const QString& text, bool toTomorrow) {
    const QDateTime moment = now();
    QList<ParsedEntry> entries;
    forEachEntryLine(text, [&](QString content, bool indented) {
        if (indented && !entries.isEmpty()) {
            QStringList& notes = entries.last().item.notes;
            if (notes.size() < noteLimit)
                notes.append(std::move(content));
            return;
        }
        if (auto entry = parseEntry(content, moment))
            entries.append(std::move(*entry));
    });
    if (!entries.isEmpty())
        commitAll(entries, toTomorrow);
}

qsizetype Store::entryCount(const QString& text) {
    // A line that holds something besides its bullet always parses to an entry.
    qsizetype count = 0;
    forEachEntryLine(text, [&count](const QString&, bool indented) {
        if (!indented || count == 0)
            ++count;
    });
    return count;
}

} // namespace wendle
