#pragma once

#include "platform/single_instance.h"

#include <QString>

namespace wendle {

// What a launch that cannot go on says on its way out: what failed and where, in the
// interface language.
QString startFailureText(const SingleInstance::Failure& failure);

} // namespace wendle
