// What a change costs the GUI thread, from the store call to its return, with the day file
// written on the store's writer thread and, side by side, in the caller's flow as before (the
// baseline: encode, write, fdatasync, rename and folder fsync inside the change); and the bytes
// written per change, for single changes and for the keystrokes of an in-place edit.
// Arguments: years of archive (0 = the empty file; the others read day-N.json from
// WENDLE_BENCH_DATA, and are skipped when it has none), then 1 for the writer thread, 0 for the
// caller's flow. The data folder is on the build tree's disk.
#include "fixed_time.h"
#include "platform/disk_io.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <benchmark/benchmark.h>

using namespace wendle;
using namespace wendle::bench;

namespace {

NoScheduler scheduler_;

// Counts the bytes of the day file's writes, on whichever thread they run.
class CountingDisk final : public DiskIo {
public:
    std::atomic<qint64> bytes{0};
    std::atomic<qint64> writes{0};

    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        if (path.endsWith(QStringLiteral("/today.json"))) {
            bytes += data.size();
            ++writes;
        }
        return DiskIo::writeFileAtomically(path, data);
    }
};

std::optional<QByteArray> dayFileBytes(int years) {
    if (years == 0)
        return QByteArrayLiteral(
            R"({"version":1,"date":"2026-06-15","items":[{"id":"7D3C1A52-0B2E-4E43-9E59-)"
            R"(2B1F0C6A9D11","text":"Water the plants","done":false,"repeats":false,)"
            R"("pinnedTop":false,"schedule":"everyDay","highlighted":false,"notes":[],)"
            R"("clearedToday":false}]})");
    QFile file(qEnvironmentVariable("WENDLE_BENCH_DATA") +
               QStringLiteral("/day-%1.json").arg(years));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

struct StoreOnDisk {
    QTemporaryDir root{QDir::currentPath() + QStringLiteral("/wendle-bench-XXXXXX")};
    FixedClock clock;
    std::shared_ptr<CountingDisk> disk = std::make_shared<CountingDisk>();
    std::unique_ptr<Store> store;

    StoreOnDisk(const QByteArray& bytes, bool background) {
        QDir().mkpath(root.path() + QStringLiteral("/Wendle"));
        QFile file(root.path() + QStringLiteral("/Wendle/today.json"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        StoreServices s;
        s.dataRoot = root.path();
        s.clock = &clock;
        s.scheduler = &scheduler_;
        s.disk = disk;
        s.writeInBackground = background;
        store = std::make_unique<Store>(std::move(s));
        // The first write warms the encoder's cache, as the first change after a start does.
        store->addLines(QStringLiteral("Warm up"), false);
        store->flush();
        disk->bytes = 0;
        disk->writes = 0;
    }
};

void reportWrites(benchmark::State& state, const CountingDisk& disk, qint64 changes) {
    state.counters["bytes/change"] = double(disk.bytes) / double(changes);
    state.counters["writes/change"] = double(disk.writes) / double(changes);
}

// One change (a highlight toggled), the store call timed; the write it starts is waited for
// outside the timing, so each change finds the writer idle.
void BM_ChangeCost(benchmark::State& state) {
    const std::optional<QByteArray> bytes = dayFileBytes(int(state.range(0)));
    if (!bytes) {
        state.SkipWithError("no day file of that size in WENDLE_BENCH_DATA");
        return;
    }
    StoreOnDisk s(*bytes, state.range(1) != 0);
    const TaskId id = s.store->items().first().id;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        s.store->setHighlight({id}, on);
        state.PauseTiming();
        s.store->flush();
        state.ResumeTiming();
    }
    reportWrites(state, *s.disk, state.iterations());
}

// An in-place edit typed at once: twenty keystrokes, each a change of today's list (the time
// is for all twenty), then the writer is waited for (untimed). Coalescing writes the burst in far
// fewer writes.
void BM_TypingBurst(benchmark::State& state) {
    const std::optional<QByteArray> bytes = dayFileBytes(int(state.range(0)));
    if (!bytes) {
        state.SkipWithError("no day file of that size in WENDLE_BENCH_DATA");
        return;
    }
    constexpr int keystrokes = 20;
    StoreOnDisk s(*bytes, state.range(1) != 0);
    for (auto _ : state) {
        QString text;
        for (int k = 0; k < keystrokes; ++k) {
            text.append(QChar(u'a' + k));
            TodoList items = s.store->items();
            items.first().text = text;
            s.store->setItems(std::move(items));
        }
        state.PauseTiming();
        s.store->flush();
        state.ResumeTiming();
    }
    reportWrites(state, *s.disk, state.iterations() * keystrokes);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int years : {0, 1, 10, 40})
        for (int background : {0, 1})
            b->Args({years, background});
}

} // namespace

BENCHMARK(BM_ChangeCost)->Apply(sizes)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypingBurst)->Apply(sizes)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
