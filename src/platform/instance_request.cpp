#include "platform/instance_request.h"

namespace wendle {

namespace {
constexpr QByteArrayView activateCommand = "activate";
constexpr QByteArrayView newTaskCommand = "new-task";
} // namespace

std::optional<InstanceRequest> parseInstanceRequest(QByteArrayView line) {
    const QByteArrayView text = line.trimmed();
    const qsizetype space = text.indexOf(' ');
    const QByteArrayView command = space < 0 ? text : text.first(space);
    InstanceRequest request;
    if (command == newTaskCommand)
        request.kind = InstanceRequest::Kind::newTask;
    else if (command != activateCommand)
        return std::nullopt;
    if (space >= 0)
        request.token = QString::fromUtf8(text.sliced(space + 1).trimmed());
    return request;
}

QByteArray instanceRequestLine(const InstanceRequest& request) {
    const QByteArrayView command =
        request.kind == InstanceRequest::Kind::newTask ? newTaskCommand : activateCommand;
    return command.toByteArray() + ' ' + request.token.toUtf8() + '\n';
}

std::optional<QList<QByteArray>> LineSplitter::feed(QByteArrayView data) {
    if (m_overflowed)
        return std::nullopt;
    m_pending.append(data);
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end; (end = m_pending.indexOf('\n', start)) >= 0; start = end + 1) {
        if (end - start > maxLineBytes)
            break;
        lines.append(m_pending.sliced(start, end - start));
    }
    m_pending.remove(0, start);
    if (m_pending.size() > maxLineBytes) {
        m_overflowed = true;
        m_pending.clear();
        return std::nullopt;
    }
    return lines;
}

} // namespace wendle
