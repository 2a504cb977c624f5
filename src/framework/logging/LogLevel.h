#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// A higher number is more verbose. `Off` and `All` are levels of a logger, never of an entry.
NAMED_ENUM(LogLevel, Off = 0, Fatal = 10, Error = 20, Warn = 30, Info = 40, Debug = 50, Trace = 60, Custom = 70,
           All = 100);

constexpr bool IsMoreSpecificThan(LogLevel level, LogLevel other) {
    return level >= other;
}

}  // namespace brinehold
