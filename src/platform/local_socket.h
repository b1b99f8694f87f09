#pragma once

#include <QByteArrayView>
#include <QString>

#include <sys/un.h>

namespace wendle::local_socket {

// The address of a socket file; false when the path does not fit, rather than let the kernel
// reach a cut-short name.
bool toAddress(const QString& path, sockaddr_un& address);

// One attempt at connecting and writing all of data within timeoutMs; never raises SIGPIPE.
bool sendOnce(const sockaddr_un& address, QByteArrayView data, int timeoutMs);

} // namespace wendle::local_socket
