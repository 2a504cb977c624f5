#pragma once

#include <exception>
#include <string_view>

#include "analytics/errors/ErrorReporting.h"
#include "platform/core/Action.h"

namespace brinehold {

/// The game's front to the first crash reporter. Whatever it is given before it is ready is lost.
class CrashlyticsService {
public:
    static bool IsReady();
    /// Calls back with whether the reporter is ready. A call made while the check runs never calls back.
    static void Init(Action<bool> callback);

    static void RecordException(const std::exception& exception);
    /// The keys stay set for later reports.
    static void RecordException(std::string_view name, std::string_view message, const ErrorReporting::Keys& keys);
    static void RecordKey(std::string_view name, std::string_view value);
    static void RecordLog(std::string_view message);
    static void RecordUserId(std::string_view userId);
    static void LogInternalError(std::string_view message);

private:
    static void InitPlatform(Action<bool> callback);
};

}  // namespace brinehold
