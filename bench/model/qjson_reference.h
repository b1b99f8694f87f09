#pragma once

#include "model/day_file.h"

#include <QByteArray>

#include <optional>

namespace wendle::bench {

// The straightforward way, through QJsonDocument: the yardstick the codec is measured against.
QByteArray qjsonEncode(const DayFile& file);
std::optional<DayFile> qjsonDecode(const QByteArray& json);

} // namespace wendle::bench
