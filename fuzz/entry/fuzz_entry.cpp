// Reads arbitrary text as one entry and as a paste. The first byte chooses how the rest is read:
// even as UTF-8, odd as raw UTF-16 (lone surrogates and all). Checked: a parsed entry has a
// trimmed, non-empty text and at most ten non-empty trimmed notes, a named day lies after today,
// a paste is one undo step that undo takes back whole, and a paste for tomorrow places the same
// entries as one for today.
#include "fuzz_require.h"
#include "language/calendar.h"
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/disk_io.h"
#include "store/store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace wendle;
using wendle::fuzz::require;

namespace {

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); }
};

class NoScheduler final : public Scheduler {
public:
    void after(int, QObject*, std::function<void()>) override {}
};

// Keeps nothing: every store starts from the starter tasks and writes nowhere.
class NoDisk final : public DiskIo {
public:
    std::optional<QByteArray> readFile(const QString&) override { return std::nullopt; }
    bool exists(const QString&) override { return false; }
    bool writeFileAtomically(const QString&, const QByteArray&) override { return true; }
    bool makeDirectory(const QString&) override { return true; }
    bool rename(const QString&, const QString&) override { return false; }
    bool removeFile(const QString&) override { return false; }
    std::optional<QStringList> listDirectory(const QString&) override { return QStringList(); }
};

FixedClock clock_;
NoScheduler scheduler_;
const std::shared_ptr<DiskIo> noDisk = std::make_shared<NoDisk>();

std::unique_ptr<Store> freshStore() {
    StoreServices services;
    services.dataRoot = QStringLiteral("/nonexistent");
    services.clock = &clock_;
    services.scheduler = &scheduler_;
    services.disk = noDisk;
    return std::make_unique<Store>(services);
}

void checkEntry(const QString& line) {
    const auto parsed = Store::parseEntry(line, clock_.now());
    if (!parsed) {
        require(line.trimmed().isEmpty(), "only a blank line yields nothing");
        return;
    }
    const TodoItem& item = parsed->item;
    require(!item.text.isEmpty() && item.text == item.text.trimmed(), "trimmed text");
    require(item.notes.size() <= 10, "at most ten notes");
    for (const QString& note : item.notes)
        require(!note.isEmpty() && note == note.trimmed(), "trimmed notes");
    require(!item.done && !item.highlighted && !item.clearedToday && !item.id.isNull(), "fresh");
    require(item.repeats || item.schedule == Schedule::everyDay, "weekdays only when repeating");
    if (parsed->sendDate) {
        const auto day = calendar::dateFromDayKey(*parsed->sendDate);
        require(day && *day > QDate(2026, 6, 15), "a later day");
        require(item.pinnedTop, "a task for a later day arrives pinned");
    }
}

qsizetype notesOver(const TodoList& list) {
    qsizetype over = 0;
    for (const TodoItem& item : list)
        over += item.notes.size() > 10 ? 1 : 0;
    return over;
}

void checkPaste(const QString& text) {
    auto today = freshStore();
    const TodoList starters = today->items();
    today->addLines(text, false);
    require(today->undoCount() <= 1, "one undo step");
    require(today->tomorrow().isEmpty(), "nothing for tomorrow");
    require(notesOver(today->items()) == 0, "at most ten notes");
    const qsizetype addedToday = today->items().size() - starters.size();

    auto tomorrow = freshStore();
    tomorrow->addLines(text, true);
    require(tomorrow->items().size() == starters.size(), "today's list untouched");
    require(tomorrow->tomorrow().size() == addedToday, "the same entries for tomorrow");
    require(tomorrow->scheduled().size() == today->scheduled().size(), "the same days");

    today->undo();
    require(today->items().size() == starters.size() && today->scheduled().isEmpty(),
            "undo takes the paste back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] % 2 == 0) {
        text = QString::fromUtf8(bytes, length);
    } else {
        text = QString(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes, size_t(length / 2) * sizeof(QChar));
    }
    checkEntry(text);
    checkPaste(text);
    return 0;
}
