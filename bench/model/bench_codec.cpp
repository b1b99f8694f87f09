#include "model/day_file_codec.h"
#include "qjson_reference.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace wendle;

namespace {

// The synthetic day files written by scripts/run-benchmarks: day-1.json to day-40.json.
QByteArray dayFileBytes(benchmark::State& state) {
    const QString folder = qEnvironmentVariable("WENDLE_BENCH_DATA");
    QFile file(folder + u"/day-" + QString::number(state.range(0)) + u".json");
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no day file: set WENDLE_BENCH_DATA, or use scripts/run-benchmarks");
        return {};
    }
    return file.readAll();
}

std::optional<DayFile> loadDayFile(benchmark::State& state) {
    const QByteArray json = dayFileBytes(state);
    if (json.isEmpty())
        return std::nullopt;
    std::optional<DayFile> file = decodeDayFile(json);
    if (!file)
        state.SkipWithError("the day file does not decode");
    return file;
}

// A one-task change of today's list, as ticking a task makes it.
void changeOneTask(DayFile& file) {
    file.items[1].done = !file.items[1].done;
}

size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_SaveAfterChange_DayFileEncoder(benchmark::State& state) {
    // What a store holds: the records and the encoder with its previous output.
    const size_t before = heapInUse();
    std::optional<DayFile> file = loadDayFile(state);
    if (!file)
        return;
    DayFileEncoder encoder;
    const QByteArray plain = encodeDayFile(*file);
    if (encoder.encode(*file) != plain) {
        state.SkipWithError("the caching encoder differs from the plain one");
        return;
    }
    const size_t held = heapInUse() - before - size_t(plain.capacity());
    state.counters["held_MB"] = double(held) / 1e6;
    state.counters["held_per_file"] = double(held) / double(plain.size());
    for (auto _ : state) {
        changeOneTask(*file);
        const QByteArray json = encoder.encode(*file);
        benchmark::DoNotOptimize(json.data());
    }
}

void BM_SaveAfterChange_QJsonDocument(benchmark::State& state) {
    std::optional<DayFile> file = loadDayFile(state);
    if (!file)
        return;
    for (auto _ : state) {
        changeOneTask(*file);
        const QByteArray json = bench::qjsonEncode(*file);
        benchmark::DoNotOptimize(json.data());
    }
}

void BM_EncodeWhole_Codec(benchmark::State& state) {
    std::optional<DayFile> file = loadDayFile(state);
    if (!file)
        return;
    for (auto _ : state) {
        const QByteArray json = encodeDayFile(*file);
        benchmark::DoNotOptimize(json.data());
    }
}

void BM_Decode_Codec(benchmark::State& state) {
    const QByteArray json = dayFileBytes(state);
    if (json.isEmpty())
        return;
    {
        const size_t before = heapInUse();
        std::optional<DayFile> file = decodeDayFile(json);
        const size_t after = heapInUse();
        if (!file || bench::qjsonDecode(json) != file) {
            state.SkipWithError("the codec and QJsonDocument disagree");
            return;
        }
        state.counters["records_MB"] = double(after - before) / 1e6;
        state.counters["file_MB"] = double(json.size()) / 1e6;
        state.counters["records_per_file"] = double(after - before) / double(json.size());
    }
    for (auto _ : state) {
        std::optional<DayFile> file = decodeDayFile(json);
        benchmark::DoNotOptimize(file);
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

void BM_Decode_QJsonDocument(benchmark::State& state) {
    const QByteArray json = dayFileBytes(state);
    if (json.isEmpty())
        return;
    for (auto _ : state) {
        std::optional<DayFile> file = bench::qjsonDecode(json);
        benchmark::DoNotOptimize(file);
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

// What a start decodes before its first frame: everything but the archive, which is passed over.
void BM_DecodeDeferringArchive(benchmark::State& state) {
    const QByteArray json = dayFileBytes(state);
    if (json.isEmpty())
        return;
    for (auto _ : state) {
        std::optional<DeferredDayFile> file = decodeDayFileDeferringArchive(json);
        benchmark::DoNotOptimize(file);
        std::optional<ArchiveDay> newest = decodeNewestArchiveDay(json, file->archive);
        benchmark::DoNotOptimize(newest);
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

} // namespace

#define WENDLE_YEARS(bench)                                                                        \
    BENCHMARK(bench)->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)

WENDLE_YEARS(BM_SaveAfterChange_DayFileEncoder);
WENDLE_YEARS(BM_SaveAfterChange_QJsonDocument);
WENDLE_YEARS(BM_EncodeWhole_Codec);
WENDLE_YEARS(BM_Decode_Codec);
WENDLE_YEARS(BM_Decode_QJsonDocument);
WENDLE_YEARS(BM_DecodeDeferringArchive);

BENCHMARK_MAIN();
