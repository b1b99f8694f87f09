// Time against size for hostile input: the decoding of damaged day files, the start of the
// notification centre over a crowded file, and a paste of many lines. Each family runs at
// sizes n, 2n, 4n and 8n; the fitted complexity and the per-size times show whether the work
// grows linearly.
#include "platform/clock.h"
#include "platform/desktop_notification_center.h"
#include "platform/scheduler.h"
#include "reliability/hostile_day_files.h"
#include "platform/disk_io.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); }
};

class NoScheduler final : public Scheduler {
public:
    void after(int, QObject*, std::function<void()>) override {}
};

FixedClock fixedClock;
NoScheduler noScheduler;

template <QByteArray (*make)(qsizetype)> void decodeHostile(benchmark::State& state) {
    const QByteArray bytes = make(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeDayFile(bytes));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeTruncatedArchive(benchmark::State& state) {
    // Years of archive cut just before the end: the whole document is read before it fails.
    QByteArray whole;
    const QByteArray year = yearOfArchiveJson();
    const qsizetype archiveAt = year.indexOf("\"archive\":[") + 11;
    const QByteArray days = year.mid(archiveAt, year.indexOf("],\"tomorrow\"") - archiveAt);
    whole = year.left(archiveAt);
    for (int i = 0; i < state.range(0); ++i)
        whole += (i ? "," : "") + days;
    whole += "],\"tomorrow\":[],\"scheduled\":[]";
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeDayFile(whole));
    state.SetComplexityN(whole.size());
    state.SetBytesProcessed(state.iterations() * whole.size());
}

QByteArray notificationFile(qsizetype count, bool stale) {
    QJsonArray pending;
    for (qsizetype i = 0; i < count; ++i) {
        QJsonObject request{{u"title"_s, u"Later"_s}};
        if (stale) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
            request.insert(u"identifier"_s, QString(u"arrival-"_s + id));
            request.insert(
                u"calendar"_s,
                QJsonObject{{u"year"_s, 2026}, {u"month"_s, 6}, {u"day"_s, 20}, {u"hour"_s, 8}});
        } else {
            request.insert(u"identifier"_s, u"other-%1"_s.arg(i));
            request.insert(u"interval"_s, QJsonObject{{u"seconds"_s, 86400},
                                                      {u"due"_s, u"2026-06-16T10:00:00.000Z"_s}});
        }
        pending.append(request);
    }
    return QJsonDocument(QJsonObject{{u"version"_s, 1}, {u"pending"_s, pending}}).toJson();
}

// The centre comes up over the file and the store resynchronises its arrivals, as at launch.
void notificationStart(benchmark::State& state, bool stale) {
    QTemporaryDir root;
    const QString folder = root.filePath(u"Wendle"_s);
    QDir().mkpath(folder);
    const QByteArray bytes = notificationFile(state.range(0), stale);
    StoreServices services;
    services.dataRoot = root.path();
    services.clock = &fixedClock;
    services.scheduler = &noScheduler;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(folder + u"/notifications.json"_s);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        state.ResumeTiming();
        DesktopNotificationCenter centre(folder, &fixedClock, &noScheduler,
                                         QDBusConnection(u"wendle-no-bus"_s));
        services.notifications = &centre;
        Store store(services);
        store.resyncArrivalNotifications();
        benchmark::DoNotOptimize(centre.pendingRequests().size());
    }
    state.SetComplexityN(state.range(0));
}

void BM_NotificationStartStale(benchmark::State& state) {
    notificationStart(state, true);
}
void BM_NotificationStartWaiting(benchmark::State& state) {
    notificationStart(state, false);
}

// Keeps nothing, so that the paste is measured without the disk.
class NoDisk final : public DiskIo {
public:
    std::optional<QByteArray> readFile(const QString&) override { return std::nullopt; }
    bool exists(const QString&) override { return false; }
    bool writeFileAtomically(const QString&, const QByteArray&) override { return true; }
    bool makeDirectory(const QString&) override { return true; }
    std::optional<QStringList> listDirectory(const QString&) override { return QStringList(); }
};

// A paste of range(0) lines; with range(1), every line is for a later day and the centre
// keeps an arrival request for each.
void BM_PasteLines(benchmark::State& state) {
    const bool dated = state.range(1) != 0;
    QStringList lines;
    for (qsizetype i = 0; i < state.range(0); ++i) {
        if (dated)
            lines.append(u"Task number %1 >%2/7"_s.arg(i).arg(1 + i % 28));
        else
            lines.append(i % 10 == 9 ? u"    a note"_s : u"Task number %1 !"_s.arg(i));
    }
    const QString text = lines.join(u'\n');
    QTemporaryDir root;
    StoreServices services;
    services.dataRoot = u"/nonexistent"_s;
    services.clock = &fixedClock;
    services.scheduler = &noScheduler;
    services.disk = std::make_shared<NoDisk>();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(root.filePath(u"notifications.json"_s));
        DesktopNotificationCenter centre(root.path(), &fixedClock, &noScheduler,
                                         QDBusConnection(u"wendle-no-bus"_s));
        services.notifications = &centre;
        Store store(services);
        state.ResumeTiming();
        store.addLines(text, false);
        benchmark::DoNotOptimize(store.items().size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK_TEMPLATE(decodeHostile, openArraysInItems)
    ->Name("BM_DecodeOpenArrays")
    ->RangeMultiplier(2)
    ->Range(1 << 20, 1 << 23)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(decodeHostile, openObjects)
    ->Name("BM_DecodeOpenObjects")
    ->RangeMultiplier(2)
    ->Range(1 << 18, 1 << 21)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(decodeHostile, unterminatedText)
    ->Name("BM_DecodeUnterminatedText")
    ->RangeMultiplier(2)
    ->Range(1 << 23, 1 << 26)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(decodeHostile, unterminatedEscapes)
    ->Name("BM_DecodeUnterminatedEscapes")
    ->RangeMultiplier(2)
    ->Range(1 << 23, 1 << 26)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(decodeHostile, hugeText)
    ->Name("BM_DecodeHugeText")
    ->RangeMultiplier(2)
    ->Range(1 << 23, 1 << 26)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(decodeHostile, hugeKey)
    ->Name("BM_DecodeHugeKey")
    ->RangeMultiplier(2)
    ->Range(1 << 23, 1 << 26)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_TEMPLATE(decodeHostile, hugeNumber)
    ->Name("BM_DecodeHugeNumber")
    ->RangeMultiplier(2)
    ->Range(1 << 16, 1 << 19)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DecodeTruncatedArchive)
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_NotificationStartStale)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_NotificationStartWaiting)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_PasteLines)
    ->ArgsProduct({{12500, 25000, 50000, 100000}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_PasteLines)
    ->Name("BM_PasteDatedLines")
    ->ArgsProduct({{12500, 25000, 50000, 100000}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
