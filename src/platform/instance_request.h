#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace wendle {

// What a later launch sends the running instance: one line, "activate TOKEN" or
// "new-task TOKEN", the token being its activation token (possibly empty).
struct InstanceRequest {
    enum class Kind { activate, newTask };
    Kind kind = Kind::activate;
    QString token;

    friend bool operator==(const InstanceRequest&, const InstanceRequest&) = default;
};

// Nothing for a line that is no request.
std::optional<InstanceRequest> parseInstanceRequest(QByteArrayView line);
// The line for a request, with its line break.
QByteArray instanceRequestLine(const InstanceRequest& request);

// Cuts what a connection sends into lines, holding no more than one request's worth.
class LineSplitter {
public:
    // Far longer than any launch token.
    static constexpr qsizetype maxLineBytes = 4096;

    // The whole lines that data completes, without their line breaks; nothing once the peer
    // has sent a longer line, or that much without a line break, and nothing after that.
    std::optional<QList<QByteArray>> feed(QByteArrayView data);

private:
    QByteArray m_pending;
    bool m_overflowed = false;
};

} // namespace wendle
