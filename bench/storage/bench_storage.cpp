// The day store's own costs with years of archive: loading, saving after a small change, and
// the undo snapshot, each next to what a plain QJsonDocument path costs in the same binary.
#include "fixed_time.h"
#include "model/day_file_codec.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace wendle;
using namespace wendle::bench;

namespace {

FixedClock clock_;
NoScheduler scheduler_;

QByteArray dayFileBytes(int years) {
    if (years == 0)
        return QByteArrayLiteral(R"({"version":1,"date":"2026-06-15","items":[]})");
    QFile file(qEnvironmentVariable("WENDLE_BENCH_DATA") +
               QStringLiteral("/day-%1.json").arg(years));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("set WENDLE_BENCH_DATA to a folder with day-N.json (scripts/run-benchmarks)");
    return file.readAll();
}

// A store on a data root under `base` (the build tree's disk, or /dev/shm for the CPU cost).
struct StoreOnDisk {
    QTemporaryDir root;
    std::unique_ptr<Store> store;

    StoreOnDisk(int years, const QString& base)
        : root(base + QStringLiteral("/wendle-bench-XXXXXX")) {
        QDir().mkpath(root.path() + QStringLiteral("/Wendle"));
        QFile file(root.path() + QStringLiteral("/Wendle/today.json"));
        file.open(QIODevice::WriteOnly);
        file.write(dayFileBytes(years));
        file.close();
        store = std::make_unique<Store>(services());
    }
    StoreServices services() {
        StoreServices s;
        s.dataRoot = root.path();
        s.clock = &clock_;
        s.scheduler = &scheduler_;
        return s;
    }
};

QString baseFor(int onTmpfs) {
    return onTmpfs ? QStringLiteral("/dev/shm") : QDir::currentPath();
}

QJsonObject toJson(const TodoItem& t) {
    QJsonObject o;
    o[QLatin1String("id")] = QString::fromLatin1(taskIdText(t.id));
    o[QLatin1String("text")] = t.text;
    o[QLatin1String("done")] = t.done;
    o[QLatin1String("repeats")] = t.repeats;
    o[QLatin1String("pinnedTop")] = t.pinnedTop;
    o[QLatin1String("schedule")] = scheduleText(t.schedule);
    o[QLatin1String("highlighted")] = t.highlighted;
    o[QLatin1String("notes")] = QJsonArray::fromStringList(t.notes);
    o[QLatin1String("clearedToday")] = t.clearedToday;
    return o;
}

QByteArray encodeWithQJsonDocument(const Store& s) {
    QJsonArray items, archive, tomorrow, scheduled;
    for (const auto& t : s.items())
        items.append(toJson(t));
    for (const auto& day : s.archive()) {
        QJsonArray entries;
        for (const auto& e : day.items) {
            QJsonObject o;
            o[QLatin1String("id")] = QString::fromLatin1(taskIdText(e.id));
            o[QLatin1String("text")] = e.text;
            o[QLatin1String("completed")] = e.completed;
            o[QLatin1String("notes")] = QJsonArray::fromStringList(e.notes);
            entries.append(o);
        }
        archive.append(
            QJsonObject{{QLatin1String("date"), day.date}, {QLatin1String("items"), entries}});
    }
    for (const auto& t : s.tomorrow())
        tomorrow.append(toJson(t));
    for (const auto& e : s.scheduled())
        scheduled.append(QJsonObject{{QLatin1String("id"), QString::fromLatin1(taskIdText(e.id))},
                                     {QLatin1String("date"), e.date},
                                     {QLatin1String("item"), toJson(e.item)}});
    const QJsonObject doc{
        {QLatin1String("version"), 1},         {QLatin1String("date"), s.storedDate()},
        {QLatin1String("items"), items},       {QLatin1String("archive"), archive},
        {QLatin1String("tomorrow"), tomorrow}, {QLatin1String("scheduled"), scheduled}};
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

TodoList withOneChange(TodoList items, int round) {
    if (!items.isEmpty())
        items[0].highlighted = round % 2;
    return items;
}

// args: years, on tmpfs
void BM_SaveAfterOneTaskChange(benchmark::State& state) {
    StoreOnDisk disk(int(state.range(0)), baseFor(int(state.range(1))));
    int round = 0;
    for (auto _ : state)
        disk.store->setItems(withOneChange(disk.store->items(), ++round));
    state.SetLabel(state.range(1) ? "tmpfs" : "disk");
}

void BM_QJsonDocumentSave(benchmark::State& state) {
    StoreOnDisk disk(int(state.range(0)), baseFor(int(state.range(1))));
    const QString path = disk.store->fileURL();
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(encodeWithQJsonDocument(*disk.store));
        file.commit();
    }
    state.SetLabel(state.range(1) ? "tmpfs" : "disk");
}

void BM_Load(benchmark::State& state) {
    const QByteArray bytes = dayFileBytes(int(state.range(0)));
    for (auto _ : state) {
        auto file = decodeDayFile(bytes);
        benchmark::DoNotOptimize(file);
    }
}

void BM_LoadWithQJsonDocument(benchmark::State& state) {
    const QByteArray bytes = dayFileBytes(int(state.range(0)));
    for (auto _ : state) {
        // Parse and build the records, as a QJsonDocument-based loader would.
        const QJsonObject doc = QJsonDocument::fromJson(bytes).object();
        Archive archive;
        for (const auto& dayValue : doc[QLatin1String("archive")].toArray()) {
            const QJsonObject day = dayValue.toObject();
            ArchiveDay d{day[QLatin1String("date")].toString(), {}};
            for (const auto& e : day[QLatin1String("items")].toArray()) {
                const QJsonObject o = e.toObject();
                ArchivedItem a;
                a.id = QUuid::fromString(o[QLatin1String("id")].toString());
                a.text = o[QLatin1String("text")].toString();
                a.completed = o[QLatin1String("completed")].toBool();
                for (const auto& n : o[QLatin1String("notes")].toArray())
                    a.notes.append(n.toString());
                d.items.append(a);
            }
            archive.append(d);
        }
        benchmark::DoNotOptimize(archive);
    }
}

// The snapshot the change protocol takes before every change: four list copies.
void BM_UndoSnapshot(benchmark::State& state) {
    StoreOnDisk disk(int(state.range(0)), baseFor(1));
    const Store& s = *disk.store;
    for (auto _ : state) {
        TodoList items = s.items();
        Archive archive = s.archive();
        TodoList tomorrow = s.tomorrow();
        ScheduledList scheduled = s.scheduled();
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(archive);
        benchmark::DoNotOptimize(tomorrow);
        benchmark::DoNotOptimize(scheduled);
    }
}

// Heap held by a store with years of archive, as a multiple of the day file's size.
void BM_StoreMemory(benchmark::State& state) {
    const int years = int(state.range(0));
    const qint64 fileSize = dayFileBytes(years).size();
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        auto disk = std::make_unique<StoreOnDisk>(years, baseFor(1));
        disk->store->setItems(withOneChange(disk->store->items(), 1)); // the encoder cache too
        state.PauseTiming();
        const size_t after = mallinfo2().uordblks;
        ratio = double(after - before) / double(fileSize);
        disk.reset();
        state.ResumeTiming();
    }
    state.counters["heap_per_file_byte"] = ratio;
    state.counters["file_MB"] = double(fileSize) / 1e6;
}

} // namespace

BENCHMARK(BM_SaveAfterOneTaskChange)->Args({10, 1})->Args({10, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentSave)->Args({10, 1})->Args({10, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWithQJsonDocument)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_StoreMemory)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
