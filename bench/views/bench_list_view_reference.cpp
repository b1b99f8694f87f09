// The archive as Qt's item views would show it, for comparison with the pane's own layout: a
// QListView over a model of the same days and entries (header rows, entries with their notes
// on further lines), word wrap on, in a window of the pane's size. Opening it is timed as the
// pane's opening is, in a window already shown: the list filled and its first frame painted.
// Offscreen.
#include "frame_timing.h"
#include "sample_archive.h"

#include <QApplication>
#include <QListView>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace wendle;

namespace {

std::unique_ptr<QStandardItemModel> archiveModel(const Archive& archive) {
    auto model = std::make_unique<QStandardItemModel>();
    for (const ArchiveDay& day : archive) {
        model->appendRow(new QStandardItem(day.date));
        for (const ArchivedItem& entry : day.items) {
            QString text = entry.text;
            for (const QString& note : entry.notes)
                text += u'\n' + note;
            model->appendRow(new QStandardItem(text));
        }
    }
    return model;
}

void BM_ArchiveOpen_QListView(benchmark::State& state) {
    const Archive archive = bench::yearsOfArchive(int(state.range(0)), QDate(2026, 6, 15));
    const std::unique_ptr<QStandardItemModel> model = archiveModel(archive);
    std::vector<double> frames;
    for (auto _ : state) {
        QListView view;
        view.setWordWrap(true);
        view.setUniformItemSizes(false);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(300, 500);
        view.show();
        QApplication::processEvents();
        bench::timeFrame(state, frames, [&] {
            view.setModel(model.get());
            QApplication::processEvents();
            view.repaint();
        });
    }
    bench::report(state, frames);
    state.SetLabel(std::to_string(state.range(0)) + " years");
}
BENCHMARK(BM_ArchiveOpen_QListView)
    ->Arg(1)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
