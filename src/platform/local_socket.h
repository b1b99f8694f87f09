#pragma once

#include <QByteArrayView>
#include <QString>

#include <sys/un.h>

namespace wendle::local_socket {

// The address of a socket file; false when the path does not fit, rather than let the kernel
// reach a cut-short name.
bool toAddress(const QString& path, sockaddr_un& address);

// Whether the process at the other end of a connected socket runs as this user. The folder of
// the socket keeps others out, but root, or a folder that is not private, can let them in.
bool peerIsThisUser(int fd);

// One attempt at connecting and writing all of data within timeoutMs; never raises SIGPIPE.
// Nothing is written to a listener that runs as another user.
bool sendOnce(const sockaddr_un& address, QByteArrayView data, int timeoutMs);

} // namespace wendle::local_socket
