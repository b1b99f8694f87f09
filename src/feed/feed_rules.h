#pragma once

#include <QString>
#include <QUrl>

namespace wendle::feed {

// What the update check reads of a feed, and how long a transfer may stall.
inline constexpr qint64 byteLimit = 64 * 1024;
inline constexpr int transferTimeoutMs = 15000;

// The flag that lets tests serve their feed over plain http on the loopback interface.
inline constexpr QLatin1StringView allowLoopbackHttpFlag{"--allow-loopback-http"};

// QUrl has already put numeric hosts in their canonical form ("127.1" reads "127.0.0.1"), so a
// name such as "localhost" never counts: it would go through the resolver.
inline bool isLoopbackIpv4(QStringView host) {
    const QList<QStringView> parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (QStringView part : parts) {
        bool ok = false;
        if (part.isEmpty() || part.size() > 3 || part.toUInt(&ok) > 255 || !ok)
            return false;
    }
    return parts.first() == u"127";
}

inline bool isLoopbackHost(const QUrl& url) {
    QStringView host = QStringView(url.host());
    if (const qsizetype scope = host.indexOf(u'%'); scope >= 0)
        host = host.left(scope);
    if (host == u"::1")
        return true;
    if (host.startsWith(u"::ffff:"))
        return isLoopbackIpv4(host.mid(7));
    return isLoopbackIpv4(host);
}

// https anywhere; plain http only to a loopback address, and only when allowed.
inline bool isAllowed(const QUrl& url, bool allowLoopbackHttp) {
    if (url.scheme() == u"https")
        return true;
    return allowLoopbackHttp && url.scheme() == u"http" && isLoopbackHost(url);
}

} // namespace wendle::feed
