#include "analytics/errors/CrashlyticsService.h"

#include <atomic>
#include <string>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/vendors/CrashClient.h"

namespace brinehold {
namespace {

struct CrashlyticsState {
    std::atomic<bool> ready = false;
    bool initialising = false;
};

void OnDependenciesChecked(DependencyStatus status, const Action<bool>& callback) {
    CrashlyticsState& state = Slot<CrashlyticsState>();
    state.initialising = false;
    if (status != DependencyStatus::Available) {
        CrashlyticsService::LogInternalError(
            Format("Could not resolve all Firebase dependencies: {0}", EnumName(status)));
        Invoke(callback, false);
        return;
    }
    state.ready = true;
    Invoke(callback, true);
}

}  // namespace

bool CrashlyticsService::IsReady() {
    return Slot<CrashlyticsState>().ready;
}

void CrashlyticsService::Init(Action<bool> callback) {
    InitPlatform(std::move(callback));
}

void CrashlyticsService::InitPlatform(Action<bool> callback) {
    if (std::exchange(Slot<CrashlyticsState>().initialising, true)) {
        return;
    }
    Slot<CrashClient>().CheckAndFixDependencies(
        [callback = std::move(callback)](DependencyStatus status) { OnDependenciesChecked(status, callback); });
}

void CrashlyticsService::RecordException(const std::exception& exception) {
    if (IsReady()) {
        Slot<CrashClient>().LogException(ErrorTypeName(exception), exception.what(),
                                         ErrorReporting::StackTraceOf(exception));
    }
}

void CrashlyticsService::RecordException(std::string_view name, std::string_view message,
                                         const ErrorReporting::Keys& keys) {
    if (!IsReady()) {
        return;
    }
    for (const auto& [key, value] : keys) {
        RecordKey(key, value);
    }
    RecordException(ErrorReporting::NamedError(name, message));
}

void CrashlyticsService::RecordKey(std::string_view name, std::string_view value) {
    if (IsReady() && !name.empty()) {
        Slot<CrashClient>().SetCustomKey(std::string(name), std::string(value));
    }
}

void CrashlyticsService::RecordLog(std::string_view message) {
    if (IsReady()) {
        Slot<CrashClient>().AddLogLine(std::string(message));
    }
}

void CrashlyticsService::RecordUserId(std::string_view userId) {
    if (IsReady()) {
        Slot<CrashClient>().SetUserId(std::string(userId));
    }
}

void CrashlyticsService::LogInternalError(std::string_view message) {
    Log::Error("[Crashlytics] " + std::string(message));
}

}  // namespace brinehold
