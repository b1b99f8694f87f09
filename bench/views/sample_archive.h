#pragma once

#include "model/todo_item.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

namespace wendle::bench {

// Years of archive as bench/make-dayfile.py writes it: 5 to 11 entries a day, four in five done,
// up to two notes, texts of two to seven words with some accented ones. The newest day first,
// the day before today.
inline Archive yearsOfArchive(int years, QDate today) {
    using namespace Qt::StringLiterals;
    static const QStringList words =
        u"call pay book email buy fix plan review send water clean write read check order ring "
        u"Zoë café Müller naïve façade Ångström déjà-vu plumber dentist invoice report deck "
        u"slides groceries rent tickets garden bank school parcel"_s.split(u' ');
    QRandomGenerator rnd(7);
    const auto text = [&] {
        QStringList picked;
        const int n = rnd.bounded(2, 8);
        for (int i = 0; i < n; ++i)
            picked.append(words[rnd.bounded(int(words.size()))]);
        QString joined = picked.join(u' ');
        joined[0] = joined[0].toUpper();
        return joined;
    };
    static constexpr int noteCounts[] = {0, 0, 0, 1, 2};
    Archive archive;
    for (int back = 1; back <= years * 365; ++back) {
        ArchiveDay day{today.addDays(-back).toString(Qt::ISODate), {}};
        const int entries = rnd.bounded(5, 12);
        for (int e = 0; e < entries; ++e) {
            ArchivedItem item{QUuid::createUuid(), text(), rnd.bounded(10) < 8, {}};
            for (int n = noteCounts[rnd.bounded(5)]; n > 0; --n)
                item.notes.append(text());
            day.items.append(item);
        }
        archive.append(day);
    }
    return archive;
}

// Three tasks waiting for later days, so that the pane opens on the "Today" rule.
inline ScheduledList fewScheduled(QDate today) {
    ScheduledList scheduled;
    for (int days : {3, 9, 30}) {
        TodoItem item = TodoItem::make(QStringLiteral("Scheduled in %1 days").arg(days));
        scheduled.append({QUuid::createUuid(), today.addDays(days).toString(Qt::ISODate), item});
    }
    return scheduled;
}

} // namespace wendle::bench
