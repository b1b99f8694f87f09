// The day store's operations on ten years of archive: the archive search run on every keystroke,
// a pasted block of lines with its saves, a day rollover with its backup and saves, and another
// program's version of the day file taken in or merged.
// Arguments: 1 puts the data folder on the build tree's disk, 0 on /dev/shm (the CPU cost).
#include "model/day_file_codec.h"
#include "platform/clock.h"
#include "platform/file_watcher.h"
#include "platform/scheduler.h"
#include "store/day_merge.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wendle;

namespace {

class SettableClock final : public Clock {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment{QDate(2026, 6, 15), QTime(12, 0)};
};

class NoScheduler final : public Scheduler {
public:
    void after(int, QObject*, std::function<void()>) override {}
};

NoScheduler scheduler_;

// Runs delayed work at once: the file watcher's settling time is not what is measured.
class ImmediateScheduler final : public Scheduler {
public:
    void after(int, QObject*, std::function<void()> work) override { work(); }
};

class CapturedWatcher final : public FileWatcher {
public:
    void watch(const QString&, std::function<void(FileEvent)> onChange) override {
        notice = std::move(onChange);
    }
    std::function<void(FileEvent)> notice;
};

QByteArray tenYears() {
    QFile file(qEnvironmentVariable("WENDLE_BENCH_DATA") + QStringLiteral("/day-10.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("set WENDLE_BENCH_DATA to a folder with day-10.json (scripts/run-benchmarks)");
    return file.readAll();
}

struct StoreOnTenYears {
    QTemporaryDir root;
    SettableClock clock;
    ImmediateScheduler immediate;
    CapturedWatcher watcher;
    std::unique_ptr<Store> store;

    QString dayFile() const { return root.path() + QStringLiteral("/Wendle/today.json"); }

    // Another program's version, renamed into place.
    void replaceDayFile(const QByteArray& bytes) const {
        QFile file(dayFile() + QStringLiteral(".part"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        QFile::remove(dayFile());
        QFile::rename(dayFile() + QStringLiteral(".part"), dayFile());
    }

    explicit StoreOnTenYears(bool onDisk, bool watched = false)
        : root((onDisk ? QDir::currentPath() : QStringLiteral("/dev/shm")) +
               QStringLiteral("/wendle-bench-XXXXXX")) {
        QDir().mkpath(root.path() + QStringLiteral("/Wendle"));
        QFile file(root.path() + QStringLiteral("/Wendle/today.json"));
        file.open(QIODevice::WriteOnly);
        file.write(tenYears());
        file.close();
        StoreServices services;
        services.dataRoot = root.path();
        services.clock = &clock;
        services.scheduler = watched ? static_cast<Scheduler*>(&immediate) : &scheduler_;
        services.dayFileWatcher = watched ? &watcher : nullptr;
        store = std::make_unique<Store>(services);
    }
};

void BM_ArchiveSearch(benchmark::State& state) {
    StoreOnTenYears fixture(false);
    const QString queries[] = {QStringLiteral("invoice"), QStringLiteral("M\u00FCller"),
                               QStringLiteral("dentists")};
    const QString query = queries[state.range(0)];
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<TaskId> ids = fixture.store->archivedIDsInOrder(query);
        found = ids.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(query.toStdString());
    state.counters["found"] = double(found);
}

// The first search after the start folds the whole archive once.
void BM_ArchiveSearchFirstQuery(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<StoreOnTenYears>(false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fixture->store->archivedIDsInOrder(QStringLiteral("invoice")));
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}

void BM_AddLinesPaste(benchmark::State& state) {
    StoreOnTenYears fixture(state.range(1) != 0);
    Store& store = *fixture.store;
    const TodoList before = store.items();
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 5 == 4)
            lines.append(QStringLiteral("    - a note for the line above"));
        else if (i % 17 == 0)
            lines.append(QStringLiteral("- Call the plumber about the boiler %1 !").arg(i));
        else
            lines.append(QStringLiteral("- Task number %1 // with a note // and another").arg(i));
    }
    const QString paste = lines.join(u'\n');
    for (auto _ : state) {
        store.addLines(paste, false);
        state.PauseTiming();
        store.setItems(before);
        state.ResumeTiming();
    }
}

void BM_Rollover(benchmark::State& state) {
    StoreOnTenYears fixture(state.range(0) != 0);
    Store& store = *fixture.store;
    const TodoList items = store.items();
    const TodoList tomorrow = store.tomorrow();
    const ScheduledList scheduled = store.scheduled();
    for (auto _ : state) {
        state.PauseTiming();
        store.setItems(items);
        store.setTomorrow(tomorrow);
        store.setScheduled(scheduled);
        fixture.clock.moment = fixture.clock.moment.addDays(1);
        state.ResumeTiming();
        store.rolloverIfNeeded();
    }
    state.counters["archive_days"] = double(store.archive().size());
}

// The merge alone: ten years on both sides, one task added here, one changed there, the other
// version freshly decoded as a reload has it.
void BM_MergeTenYears(benchmark::State& state) {
    const auto file = decodeDayFile(tenYears());
    const DayLists base{file->items, *file->archive, *file->tomorrow, *file->scheduled};
    DayLists ours = base;
    ours.items.append(TodoItem::make(QStringLiteral("Added here")));
    auto theirFile = decodeDayFile(tenYears());
    DayLists theirs{theirFile->items, *theirFile->archive, *theirFile->tomorrow,
                    *theirFile->scheduled};
    theirs.items.first().text = QStringLiteral("Changed there");
    for (auto _ : state)
        benchmark::DoNotOptimize(mergeDayLists(base, ours, theirs, MergeSide::ours));
}

// From the watcher's notice to the other version in the store: read, decode, compare with the
// store's own, keep a copy of the version it replaces, announce the new lists.
void BM_TakeOtherVersion(benchmark::State& state) {
    StoreOnTenYears fixture(state.range(0) != 0, true);
    const auto file = decodeDayFile(tenYears());
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DayFile edited = *file;
        edited.items.first().text = QStringLiteral("Changed there %1").arg(++n);
        fixture.replaceDayFile(encodeDayFile(edited));
        state.ResumeTiming();
        fixture.watcher.notice(FileEvent::replaced);
    }
}

// A change saved after another program's write it has not seen: the save merges both versions,
// keeps a copy of the other one and writes the result.
void BM_SaveMergingOtherVersion(benchmark::State& state) {
    StoreOnTenYears fixture(state.range(0) != 0, true);
    Store& store = *fixture.store;
    store.setItems(store.items()); // written once by the store itself
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile onDisk(fixture.dayFile());
        onDisk.open(QIODevice::ReadOnly);
        std::optional<DayFile> edited = decodeDayFile(onDisk.readAll());
        edited->items.first().text = QStringLiteral("Changed there %1").arg(++n);
        fixture.replaceDayFile(encodeDayFile(*edited));
        TodoList items = store.items();
        items.last().text = QStringLiteral("Changed here %1").arg(n);
        state.ResumeTiming();
        store.setItems(std::move(items));
    }
}

} // namespace

BENCHMARK(BM_ArchiveSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveSearchFirstQuery)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddLinesPaste)->Args({200, 1})->Args({200, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rollover)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeOtherVersion)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMergingOtherVersion)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
