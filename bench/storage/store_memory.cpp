// The store's memory with a day file of some size: the resident size after the load, after the
// first change has been written and after twelve, and the peak, in MB, with the day file's own
// size beside them. Run it alone, one size a run, so that nothing else shares the heap.
// Usage: store_memory DAY_FILE [background|inline]
#include "fixed_time.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>

using namespace wendle;
using namespace wendle::bench;

namespace {

double statusMb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toDouble() /
                   1024.0;
    }
    return 0;
}

void say(const char* moment) {
    std::printf("%-22s rss %7.1f MB\n", moment, statusMb("VmRSS:"));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, 128 * 1024); // as the application does
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DAY_FILE [background|inline]\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
        return 2;
    const qint64 size = source.size();
    QTemporaryDir root;
    QDir().mkpath(root.path() + QStringLiteral("/Wendle"));
    if (!QFile::copy(source.fileName(), root.path() + QStringLiteral("/Wendle/today.json")))
        return 2;
    source.close();

    FixedClock clock;
    NoScheduler scheduler;
    StoreServices services;
    services.dataRoot = root.path();
    services.clock = &clock;
    services.scheduler = &scheduler;
    services.writeInBackground = argc < 3 || qstrcmp(argv[2], "inline") != 0;
    std::printf("day file %.1f MB, writes %s\n", double(size) / 1048576.0,
                services.writeInBackground ? "on the writer thread" : "in the caller's flow");
    say("before the load");
    Store store(services);
    store.flush();
    say("after the load");
    for (int n = 1; n <= 12; ++n) {
        store.addLines(QStringLiteral("Change %1").arg(n), false);
        store.flush();
        if (n == 1)
            say("after the first change");
    }
    say("after twelve changes");
    std::printf("%-22s hwm %7.1f MB\n", "peak", statusMb("VmHWM:"));
    return 0;
}
