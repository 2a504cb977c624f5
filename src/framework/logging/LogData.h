#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/errors/ExceptionSummary.h"
#include "framework/logging/LogLevel.h"
#include "platform/core/DateTime.h"

namespace brinehold {

/// One log entry on its way to an appender.
struct LogData {
    /// Writes every field to standard output.
    bool Dump() const;

    LogLevel logLevel = LogLevel::Off;
    /// A format for `args` when there are any, and otherwise the text itself.
    std::string message;
    std::vector<std::string> args;
    /// Local time.
    DateTime time;
    std::string category;
    std::string fullCategoryName;
    std::optional<ExceptionSummary> exception;
};

}  // namespace brinehold
