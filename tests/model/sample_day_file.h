/*
 * Builds repeatable day files for the codec tests. Ids, texts, notes and flags come from one
 * generator, which each draw advances, so the result depends on the seed and on the order of
 * calls. Dates do not: they are counted from 2026-06-15, the day of the file itself. A second make
 * on the same object therefore keeps the dates but has other contents.
 */
#pragma once

#include "model/day_file.h"

#include <QDate>
#include <QRandomGenerator>

namespace wendle::test {

// A day file with archiveDays days of archive, newest first, whose texts hold everything the
// encoding has to take care of: quotes, backslashes, control characters, non-ASCII letters and
// characters outside the basic plane. The same seed gives the same file.
class SampleDayFile {
public:
    explicit SampleDayFile(quint32 seed)
        : m_random(seed) {}

    DayFile make(int archiveDays) {
        DayFile file;
        file.version = 1;
        file.date = QStringLiteral("2026-06-15");
        file.items = tasks(6);
        Archive archive;
        // Starts at 1, so the newest archived day is 2026-06-14. With archiveDays 0 the archive is
        // still set, only empty.
        for (int back = 1; back <= archiveDays; ++back)
            archive.append(day(QDate(2026, 6, 15).addDays(-back)));
        file.archive = archive;
        file.tomorrow = tasks(2);
        ScheduledList scheduled;
        // Gives 2026-06-18, 2026-06-24 and 2026-07-15, the last one in the next month.
        for (int ahead : {3, 9, 30})
            scheduled.append({id(), dayKey(QDate(2026, 6, 15).addDays(ahead)), task()});
        file.scheduled = scheduled;
        return file;
    }

    ArchiveDay day(QDate date) {
        ArchiveDay day{dayKey(date), {}};
        // bounded(6) is 0 to 5, so a day has one to six entries and is never empty. The braces of
        // an entry evaluate left to right, which fixes the order of the draws.
        for (int i = 0, n = 1 + m_random.bounded(6); i < n; ++i)
            day.items.append({id(), text(), m_random.bounded(2) == 1, notes()});
        return day;
    }

    TodoItem task() {
        TodoItem item;
        item.id = id();
        item.text = text();
        item.notes = notes();
        item.done = flag();
        item.repeats = flag();
        item.pinnedTop = flag();
        item.schedule = flag() ? Schedule::weekdays : Schedule::everyDay;
        item.highlighted = flag();
        item.clearedToday = flag();
        return item;
    }

    QString text() {
        static const QStringList pieces = {
            QStringLiteral("call"),       QStringLiteral("Zoë"),         QStringLiteral("café"),
            QStringLiteral("\"quoted\""), QStringLiteral("back\\slash"), QStringLiteral("a/b"),
            QStringLiteral("tab\there"),  QStringLiteral("line\nbreak"), QStringLiteral("\x01\x1f"),
            QStringLiteral("😀"),          QStringLiteral("日本"),        QStringLiteral("\u2028€"),
        };
        QStringList words;
        for (int i = 0, n = 1 + m_random.bounded(5); i < n; ++i)
            words.append(pieces[m_random.bounded(int(pieces.size()))]);
        return words.join(u' ');
    }

private:
    TaskId id() {
        // Drawn into locals first, since constructor arguments in parentheses are evaluated in no
        // fixed order and the same seed could then give another id. The words are cut from the
        // top: b = 0x12345678 gives 0x1234 and 0x5678.
        const quint32 a = m_random.generate(), b = m_random.generate(), c = m_random.generate(),
                      d = m_random.generate();
        return TaskId(a, ushort(b >> 16), ushort(b), uchar(c >> 24), uchar(c >> 16), uchar(c >> 8),
                      uchar(c), uchar(d >> 24), uchar(d >> 16), uchar(d >> 8), uchar(d));
    }
    static DayKey dayKey(QDate date) { return date.toString(Qt::ISODate); }
    bool flag() { return m_random.bounded(2) == 1; }
    QStringList notes() {
        QStringList notes;
        for (int i = 0, n = m_random.bounded(3); i < n; ++i)
            notes.append(text());
        return notes;
    }
    TodoList tasks(int count) {
        TodoList list;
        for (int i = 0; i < count; ++i)
            list.append(task());
        return list;
    }

    QRandomGenerator m_random;
};

} // namespace wendle::test
