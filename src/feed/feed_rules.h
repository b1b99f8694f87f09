#pragma once

#include <QString>
#include <QUrl>

namespace wendle::feed {

// What the update check reads of a feed, how long a transfer may stall, and how long the whole
// fetch may take: a server that sends a byte now and then never stalls.
inline constexpr qint64 byteLimit = 64 * 1024;
inline constexpr int transferTimeoutMs = 15000;
inline constexpr int fetchDeadlineMs = 30000;

// The flag that lets tests serve their feed over plain http on the loopback interface.
inline constexpr QLatin1StringView allowLoopbackHttpFlag{"--allow-loopback-http"};

// One number of a dotted-decimal address as QUrl writes it: 0 to 255, digits only, with no
// leading zero. "080" and "09" are left as names by QUrl, and a resolver may read them as octal,
// as a number or as a name to look up.
inline bool isCanonicalByte(QStringView part) {
    if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == u'0'))
        return false;
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= 255;
}

// QUrl has already put numeric hosts in their canonical form ("127.1" reads "127.0.0.1"), so
// anything else, a name such as "localhost" included, never counts: it would go through the
// resolver.
inline bool isLoopbackIpv4(QStringView host) {
    const QList<QStringView> parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127")
        return false;
    for (QStringView part : parts) {
        if (!isCanonicalByte(part))
            return false;
    }
    return true;
}

// 127.0.0.0/8 written canonically, and ::1.
inline bool isLoopbackHost(const QUrl& url) {
    const QString host = url.host();
    return host == u"::1" || isLoopbackIpv4(host);
}

// https anywhere; plain http only to a loopback address, and only when allowed.
inline bool isAllowed(const QUrl& url, bool allowLoopbackHttp) {
    if (url.scheme() == u"https")
        return true;
    return allowLoopbackHttp && url.scheme() == u"http" && isLoopbackHost(url);
}

} // namespace wendle::feed
