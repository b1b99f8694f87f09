// wendle-feed [--allow-loopback-http] [--] URL
// Fetches the update check's release feed in a process of its own, so the application never
// loads the network stack. Prints the address reached after redirects on the first line and the
// body after it; exits 0 when the feed was read, 1 on a network error, 2 for a refused address.

#include "feed/feed_fetch.h"
#include "feed/feed_rules.h"
#include "platform/scheduler.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace wendle::feed;

namespace {

enum ExitCode : int { fetched = 0, unreachable = 1, refused = 2 };

int print(const FetchResult& result) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return unreachable;
    out.write(result.finalUrl.toEncoded() + '\n');
    out.write(result.body);
    return out.flush() ? fetched : unreachable;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool allowLoopbackHttp = !args.isEmpty() && args.first() == allowLoopbackHttpFlag;
    if (allowLoopbackHttp)
        args.removeFirst();
    if (!args.isEmpty() && args.first() == u"--")
        args.removeFirst();
    if (args.size() != 1) {
        std::fputs("usage: wendle-feed [--allow-loopback-http] [--] URL\n", stderr);
        return refused;
    }
    const QUrl url(args.first(), QUrl::StrictMode);
    if (!url.isValid() || !isAllowed(url, allowLoopbackHttp))
        return refused;

    wendle::QtScheduler scheduler;
    FeedFetch fetch(scheduler);
    QObject::connect(&fetch, &FeedFetch::done, &app, [](const FetchResult& result) {
        QCoreApplication::exit(result.ok ? print(result) : unreachable);
    });
    fetch.start(url);
    return QCoreApplication::exec();
}
