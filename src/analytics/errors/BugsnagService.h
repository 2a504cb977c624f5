#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Action.h"

namespace brinehold {

/// The game's front to the second crash reporter. Keys are kept from the first moment and go out with every report;
/// anything else that it is given before it is ready is lost.
class BugsnagService {
public:
    static bool IsReady();
    /// Starts the reporter and calls back at once, with true.
    static void Initialise(const Action<bool>& callback);

    static void AssignUserId(std::string_view userId);
    static void Notify(const std::exception& exception);
    static void RecordException(const std::exception& exception);
    static void RecordException(std::string_view name, std::string_view message);
    static void RecordLog(std::string_view message);
    static void RecordKey(std::string_view name, std::string_view value);
    static void LogInternalError(std::string_view message);

    static std::string GetReleaseStage() { return "production"; }
    static std::string FindScriptingBackend() { return "native"; }
    static std::string FindDotnetScriptingRuntime() { return "none"; }
    static std::string FindDotnetApiCompatibility() { return "C++20"; }
};

}  // namespace brinehold
