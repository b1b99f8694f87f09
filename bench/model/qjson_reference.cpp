#include "qjson_reference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wendle::bench {
namespace {

using namespace Qt::StringLiterals;

QString idText(const TaskId& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QJsonObject toJson(const TodoItem& item) {
    return QJsonObject{
        {u"id"_s, idText(item.id)},
        {u"text"_s, item.text},
        {u"done"_s, item.done},
        {u"repeats"_s, item.repeats},
        {u"pinnedTop"_s, item.pinnedTop},
        {u"schedule"_s, scheduleText(item.schedule)},
        {u"highlighted"_s, item.highlighted},
        {u"notes"_s, QJsonArray::fromStringList(item.notes)},
        {u"clearedToday"_s, item.clearedToday},
    };
}

QJsonArray toJson(const TodoList& items) {
    QJsonArray array;
    for (const TodoItem& item : items)
        array.append(toJson(item));
    return array;
}

QJsonObject toJson(const ArchiveDay& day) {
    QJsonArray items;
    for (const ArchivedItem& item : day.items)
        items.append(QJsonObject{
            {u"id"_s, idText(item.id)},
            {u"text"_s, item.text},
            {u"completed"_s, item.completed},
            {u"notes"_s, QJsonArray::fromStringList(item.notes)},
        });
    return QJsonObject{{u"date"_s, day.date}, {u"items"_s, items}};
}

bool readId(const QJsonValue& value, TaskId& out) {
    out = QUuid::fromString(value.toString());
    return !value.toString().isEmpty() && !out.isNull();
}

QStringList readNotes(const QJsonObject& object) {
    QStringList notes;
    if (object.contains(u"notes")) {
        for (const QJsonValue& note : object[u"notes"].toArray())
            notes.append(note.toString());
    } else if (const QString note = object[u"note"].toString(); !note.isEmpty()) {
        notes.append(note);
    }
    return notes;
}

bool readTask(const QJsonObject& object, TodoItem& item) {
    if (!readId(object[u"id"], item.id) || !object[u"text"].isString())
        return false;
    item.text = object[u"text"].toString();
    item.done = object[u"done"].toBool();
    item.repeats =
        object.contains(u"repeats") ? object[u"repeats"].toBool() : object[u"pinned"].toBool();
    item.pinnedTop = object[u"pinnedTop"].toBool();
    const std::optional<Schedule> schedule =
        scheduleFromText(object[u"schedule"].toString(u"everyDay"_s));
    if (!schedule)
        return false;
    item.schedule = *schedule;
    item.highlighted = object[u"highlighted"].toBool();
    item.notes = readNotes(object);
    item.clearedToday = object[u"clearedToday"].toBool();
    return true;
}

bool readTasks(const QJsonArray& array, TodoList& out) {
    for (const QJsonValue& value : array) {
        if (!readTask(value.toObject(), out.emplaceBack()))
            return false;
    }
    return true;
}

} // namespace

using namespace Qt::StringLiterals;

QByteArray qjsonEncode(const DayFile& file) {
    QJsonArray archive;
    for (const ArchiveDay& day : file.archive.value_or(Archive()))
        archive.append(toJson(day));
    QJsonArray scheduled;
    for (const ScheduledItem& item : file.scheduled.value_or(ScheduledList()))
        scheduled.append(QJsonObject{
            {u"id"_s, idText(item.id)}, {u"date"_s, item.date}, {u"item"_s, toJson(item.item)}});
    const QJsonObject root{
        {u"version"_s, file.version.value_or(1)},
        {u"date"_s, file.date},
        {u"items"_s, toJson(file.items)},
        {u"archive"_s, archive},
        {u"tomorrow"_s, toJson(file.tomorrow.value_or(TodoList()))},
        {u"scheduled"_s, scheduled},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<DayFile> qjsonDecode(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    DayFile file;
    if (root.contains(u"version"))
        file.version = root[u"version"].toInt();
    file.date = root[u"date"].toString();
    if (!readTasks(root[u"items"].toArray(), file.items))
        return std::nullopt;
    if (root.contains(u"archive")) {
        Archive archive;
        for (const QJsonValue& dayValue : root[u"archive"].toArray()) {
            const QJsonObject dayObject = dayValue.toObject();
            ArchiveDay& day = archive.emplaceBack();
            day.date = dayObject[u"date"].toString();
            for (const QJsonValue& itemValue : dayObject[u"items"].toArray()) {
                const QJsonObject object = itemValue.toObject();
                ArchivedItem& item = day.items.emplaceBack();
                if (!readId(object[u"id"], item.id))
                    return std::nullopt;
                item.text = object[u"text"].toString();
                item.completed = object[u"completed"].toBool();
                item.notes = readNotes(object);
            }
        }
        file.archive = archive;
    }
    if (root.contains(u"tomorrow")) {
        TodoList tomorrow;
        if (!readTasks(root[u"tomorrow"].toArray(), tomorrow))
            return std::nullopt;
        file.tomorrow = tomorrow;
    }
    if (root.contains(u"scheduled")) {
        ScheduledList scheduled;
        for (const QJsonValue& value : root[u"scheduled"].toArray()) {
            const QJsonObject object = value.toObject();
            ScheduledItem& item = scheduled.emplaceBack();
            item.date = object[u"date"].toString();
            if (!readId(object[u"id"], item.id) || !readTask(object[u"item"].toObject(), item.item))
                return std::nullopt;
        }
        file.scheduled = scheduled;
    }
    return file;
}

} // namespace wendle::bench
