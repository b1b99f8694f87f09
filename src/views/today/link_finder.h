#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace wendle {

// The first web address in free text: an http or https address, or a host name such as
// "www.example.org" or "example.com/path" without a scheme (read as http). Addresses with
// other schemes (file:, mailto:, javascript:) are not web addresses and are never offered.
std::optional<QUrl> firstWebAddress(const QString& text);

} // namespace wendle
