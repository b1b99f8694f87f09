#include "views/link_finder.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// Top-level domains taken as a host without a scheme. File name endings that double as
// country domains (md, sh, rs, py, cc) are left out.
bool knownDomain(const QString& tld) {
    static const QSet<QString> domains = {
        u"com"_s, u"org"_s, u"net"_s, u"edu"_s, u"gov"_s,  u"io"_s,     u"dev"_s,  u"app"_s,
        u"co"_s,  u"uk"_s,  u"de"_s,  u"fr"_s,  u"it"_s,   u"nl"_s,     u"es"_s,   u"pt"_s,
        u"eu"_s,  u"ca"_s,  u"au"_s,  u"us"_s,  u"jp"_s,   u"kr"_s,     u"cn"_s,   u"tw"_s,
        u"ch"_s,  u"at"_s,  u"be"_s,  u"se"_s,  u"no"_s,   u"dk"_s,     u"fi"_s,   u"ie"_s,
        u"nz"_s,  u"in"_s,  u"br"_s,  u"mx"_s,  u"pl"_s,   u"cz"_s,     u"id"_s,   u"info"_s,
        u"biz"_s, u"me"_s,  u"tv"_s,  u"xyz"_s, u"site"_s, u"online"_s, u"tech"_s, u"ai"_s,
        u"gg"_s,  u"fm"_s,  u"ly"_s,  u"to"_s,  u"blog"_s, u"news"_s,   u"shop"_s, u"store"_s};
    return domains.contains(tld);
}

QString trimmedToken(QString token) {
    static const QString leading = u"([<{\"'“‘"_s;
    static const QString trailing = u".,;:!?)]}>\"'”’"_s;
    while (!token.isEmpty() && leading.contains(token.front()))
        token.remove(0, 1);
    while (!token.isEmpty() && trailing.contains(token.back())) {
        // A closing bracket that closes one inside the address belongs to it.
        if (token.back() == u')' && token.count(u'(') >= token.count(u')'))
            break;
        token.chop(1);
    }
    return token;
}

std::optional<QUrl> webAddress(const QString& token) {
    static const QRegularExpression withScheme(u"^https?://[^\\s/?#.][^\\s]*$"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression host(
        u"^((?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+([a-z]{2,}))(?::\\d{1,5})?(?:[/?#]\\S*)?$"_s,
        QRegularExpression::CaseInsensitiveOption);

    if (withScheme.match(token).hasMatch()) {
        QUrl url(token, QUrl::TolerantMode);
        return url.isValid() && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
    }
    const auto hostMatch = host.match(token);
    if (!hostMatch.hasMatch())
        return std::nullopt; // also every address with another scheme
    const bool www = token.startsWith(u"www."_s, Qt::CaseInsensitive);
    if (!www && !knownDomain(hostMatch.captured(2).toLower()))
        return std::nullopt;
    QUrl url(u"http://"_s + token, QUrl::TolerantMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

} // namespace

std::optional<QUrl> firstWebAddress(const QString& text) {
    static const QRegularExpression space(u"\\s+"_s);
    const QStringList tokens = text.split(space, Qt::SkipEmptyParts);
    for (const QString& raw : tokens) {
        const QString token = trimmedToken(raw);
        if (token.isEmpty() || token.contains(u'@'))
            continue;
        if (auto url = webAddress(token))
            return url;
    }
    return std::nullopt;
}

} // namespace wendle
