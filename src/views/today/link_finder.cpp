#include "views/today/link_finder.h"

#include <QSet>

#include <algorithm>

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

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A host name label: letters, digits and inner hyphens.
bool isLabel(QStringView label) {
    if (label.isEmpty() || label.front() == u'-' || label.back() == u'-')
        return false;
    return std::all_of(label.begin(), label.end(),
                       [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == u'-'; });
}

// "http://" or "https://" and something that can start a host.
bool hasWebScheme(QStringView token) {
    for (QLatin1StringView scheme : {"http://"_L1, "https://"_L1}) {
        if (token.size() > scheme.size() && token.startsWith(scheme, Qt::CaseInsensitive))
            return !QStringView(u"/?#.").contains(token[scheme.size()]);
    }
    return false;
}

// The top-level domain of a token that is a host name with at least two labels, an optional
// port and an optional path, query or fragment; empty when the token is not one.
QStringView topLevelDomain(QStringView token) {
    qsizetype end = 0;
    while (end < token.size() && !QStringView(u":/?#").contains(token[end]))
        ++end;
    if (end < token.size() && token[end] == u':') {
        qsizetype digits = end + 1;
        while (digits < token.size() && isAsciiDigit(token[digits]))
            ++digits;
        const qsizetype count = digits - end - 1;
        if (count < 1 || count > 5 ||
            (digits < token.size() && !QStringView(u"/?#").contains(token[digits])))
            return {};
    }
    const QStringView host = token.first(end);
    const qsizetype lastDot = host.lastIndexOf(u'.');
    if (lastDot <= 0)
        return {};
    const QStringView tld = host.sliced(lastDot + 1);
    if (tld.size() < 2 || !std::all_of(tld.begin(), tld.end(), isAsciiLetter))
        return {};
    for (QStringView label : host.first(lastDot).split(u'.')) {
        if (!isLabel(label))
            return {};
    }
    return tld;
}

std::optional<QUrl> webAddress(const QString& token) {
    if (hasWebScheme(token)) {
        QUrl url(token, QUrl::TolerantMode);
        return url.isValid() && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
    }
    const QStringView tld = topLevelDomain(token);
    if (tld.isEmpty())
        return std::nullopt; // also every address with another scheme
    const bool www = token.startsWith(u"www."_s, Qt::CaseInsensitive);
    if (!www && !knownDomain(tld.toString().toLower()))
        return std::nullopt;
    QUrl url(u"http://"_s + token, QUrl::TolerantMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

} // namespace

std::optional<QUrl> firstWebAddress(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && !text[pos].isSpace())
            ++pos;
        if (pos == start)
            break;
        const QString token = trimmedToken(text.sliced(start, pos - start));
        if (token.isEmpty() || token.contains(u'@'))
            continue;
        if (auto url = webAddress(token))
            return url;
    }
    return std::nullopt;
}

} // namespace wendle
