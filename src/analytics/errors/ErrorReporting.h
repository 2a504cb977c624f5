#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Errors.h"

namespace brinehold {

/// Where the whole game records the errors that it survives, and the keys and breadcrumbs that explain them.
/// Everything goes to both crash reporters, once they are ready; an error also goes to `Reports` at any time.
/// Any thread may record.
class ErrorReporting {
public:
    using Keys = std::map<std::string, std::string>;

    /// An error that is described rather than thrown, with the stack of the place that described it.
    class CustomException : public Error {
    public:
        CustomException(const std::string& message, std::string stackTrace)
            : Error(message), StackTrace(std::move(stackTrace)) {}

        std::string StackTrace;
    };

    static void RecordException(const std::exception& exception);
    static void RecordException(const std::exception_ptr& exception);
    static void RecordException(std::string_view name, std::string_view message, const Keys& keys = {});
    /// Attaches a key to every later report.
    static void RecordKey(std::string_view keyName, std::string_view value);
    /// Keeps the last three commands under the key "last_commands_executed".
    static void RecordCommand(std::string_view commandId);
    static void RecordLog(std::string_view message);
    static void RecordUserId(std::string_view userId);
    /// Writes to the log without reporting.
    static void LogExceptionEngine(const std::exception& exception);

    /// The caller's stack.
    static std::string GetStackTrace();
    /// Drops the leading frames that only say how an error was recorded.
    static std::string TrimStackTrace(std::string_view trace);
    /// The stack that a `CustomException` carries; for any other exception, the caller's.
    static std::string StackTraceOf(const std::exception& exception);
    /// What the crash reporters get for an error with a name and a message.
    static CustomException NamedError(std::string_view name, std::string_view message);
};

}  // namespace brinehold
