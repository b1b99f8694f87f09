#include "language/date_token.h"
#include "language/i18n.h"
#include "language/text_search.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

const QDateTime now(QDate(2026, 6, 15), QTime(10, 0));

// "22 later" has a number and a word, so it is tried against the month-name patterns.
const QStringList tokens = {u"22 September"_s, u"12/9"_s, u"2026-03-05"_s, u"later"_s,
                            u"22 later"_s};

// The interface language is an argument: German adds its own month names to the British ones.
void parseDateTokenBench(benchmark::State& state) {
    const QString token = tokens[state.range(0)];
    I18n::setLang(state.range(1) ? u"de"_s : u"en"_s);
    state.SetLabel(QString(token + u" / "_s + I18n::lang()).toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(parseDateToken(token, now));
}
BENCHMARK(parseDateTokenBench)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void extractDateTokenBench(benchmark::State& state) {
    I18n::setLang(u"en"_s);
    const QString entry = u"Call the bank about the mortgage >12/9"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(extractDateToken(entry, now));
}
BENCHMARK(extractDateTokenBench)->Unit(benchmark::kMicrosecond);

void prettyDayBench(benchmark::State& state) {
    I18n::setLang(u"de"_s);
    const QString key = u"2026-09-22"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(prettyDay(key));
}
BENCHMARK(prettyDayBench)->Unit(benchmark::kMicrosecond);

// Texts like those of a ten-year archive: about 29,000 tasks and their notes, some words with
// accents.
QStringList archiveTexts(int count) {
    const QStringList words =
        u"call pay book email buy fix plan review send water clean write read check order ring "
        u"Zoë café Müller naïve façade Ångström déjà-vu plumber dentist invoice report deck slides "
        u"groceries rent tickets garden bank school parcel"_s.split(u' ');
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(2, 7);
    std::uniform_int_distribution<qsizetype> word(0, words.size() - 1);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QStringList picked;
        for (int n = length(random); n > 0; --n)
            picked.append(words[word(random)]);
        QString text = picked.join(u' ');
        text[0] = text[0].toUpper();
        texts.append(text);
    }
    return texts;
}

// One keystroke in the archive search: the query folded once, then looked up in every text.
void archiveSearchBench(benchmark::State& state) {
    static const QStringList texts = archiveTexts(60000);
    const QString query = state.range(0) ? u"CAFÉ"_s : u"invoice"_s;
    state.SetLabel(query.toStdString() + " in 60000 texts");
    for (auto _ : state) {
        const FoldedNeedle needle(query);
        int found = 0;
        for (const QString& text : texts)
            found += needle.isFoundIn(text) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(archiveSearchBench)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
