// The running instance under a limit of 1,024 descriptors, which it sets itself: a Store on
// DATA_ROOT and the instance socket in FOLDER. On stdout, one line each:
//   ready           listening
//   activated TOKEN a later launch was served
//   saved 1|0       the answer to "add TEXT" on stdin: whether the change reached the disk
// It exits when stdin closes.
// Usage: reliability_instance_flood_child FOLDER DATA_ROOT
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/single_instance.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

constexpr rlim_t descriptorLimit = 1024;

void report(const QByteArray& line) {
    std::fputs(QByteArray(line + '\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 2;
    limit.rlim_cur = descriptorLimit;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 2;
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.becomePrimary() != SingleInstance::Claim::primary)
        return 3;

    SystemClock clock;
    QtScheduler scheduler;
    StoreServices services;
    services.dataRoot = QString::fromLocal8Bit(argv[2]);
    services.clock = &clock;
    services.scheduler = &scheduler;
    Store store(services);
    QObject::connect(&instance, &SingleInstance::activationRequested, &app,
                     [](const QString& token) { report("activated " + token.toUtf8()); });
    instance.listen(scheduler);

    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        input.append(chunk, got);
        for (qsizetype end; (end = input.indexOf('\n')) >= 0; input.remove(0, end + 1)) {
            const QByteArray line = input.left(end);
            if (line.startsWith("add ")) {
                store.addLines(QString::fromUtf8(line.mid(4)), false);
                report(store.lastSaveFailed() ? "saved 0" : "saved 1");
            }
        }
    });
    report("ready");
    return QCoreApplication::exec();
}
