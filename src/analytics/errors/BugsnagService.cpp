#include "analytics/errors/BugsnagService.h"

#include <atomic>
#include <mutex>

#include "analytics/errors/ErrorReporting.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Settings.h"
#include "platform/vendors/ErrorMonitor.h"

namespace brinehold {
namespace {

constexpr int BreadcrumbNameLimit = 30;

struct BugsnagState {
    std::atomic<bool> ready = false;
    std::mutex keysLock;
    CrashKeys recordedKeys;
};

bool AttachRecordedKeys(CrashReport& report) {
    BugsnagState& state = Slot<BugsnagState>();
    const std::lock_guard lock(state.keysLock);
    report.metadata["keys"] = state.recordedKeys;
    return true;
}

Breadcrumb BreadcrumbOf(std::string_view message) {
    if (Strings::Utf16Length(message) <= BreadcrumbNameLimit) {
        return {.name = std::string(message), .type = BreadcrumbType::Manual};
    }
    return {.name = Strings::Utf16Substring(message, 0, BreadcrumbNameLimit),
            .type = BreadcrumbType::Log,
            .metadata = {{"full_message", std::string(message)}}};
}

}  // namespace

bool BugsnagService::IsReady() {
    return Slot<BugsnagState>().ready;
}

void BugsnagService::Initialise(const Action<bool>& callback) {
    Slot<ErrorMonitor>().Start({
        .apiKey = Settings::Get("bugsnag.apiKey"),
        .autoDetectErrors = true,
        .autoTrackSessions = true,
        .secondsPerUniqueLog = 5,
        .releaseStage = GetReleaseStage(),
        .maximumBreadcrumbs = 50,
        .scriptingBackend = FindScriptingBackend(),
        .scriptingRuntime = FindDotnetScriptingRuntime(),
        .apiCompatibility = FindDotnetApiCompatibility(),
        .onSend = AttachRecordedKeys,
    });
    Slot<BugsnagState>().ready = true;
    Invoke(callback, true);
}

void BugsnagService::AssignUserId(std::string_view userId) {
    if (IsReady()) {
        Slot<ErrorMonitor>().SetUser(std::string(userId));
    }
}

void BugsnagService::Notify(const std::exception& exception) {
    if (IsReady()) {
        Slot<ErrorMonitor>().Notify(ErrorTypeName(exception), exception.what(),
                                    ErrorReporting::StackTraceOf(exception));
    }
}

void BugsnagService::RecordException(const std::exception& exception) {
    Notify(exception);
}

void BugsnagService::RecordException(std::string_view name, std::string_view message) {
    if (IsReady()) {
        Notify(ErrorReporting::NamedError(name, message));
    }
}

void BugsnagService::RecordLog(std::string_view message) {
    if (IsReady()) {
        Slot<ErrorMonitor>().LeaveBreadcrumb(BreadcrumbOf(message));
    }
}

void BugsnagService::RecordKey(std::string_view name, std::string_view value) {
    if (name.empty()) {
        return;
    }
    BugsnagState& state = Slot<BugsnagState>();
    const std::lock_guard lock(state.keysLock);
    state.recordedKeys[std::string(name)] = value;
}

void BugsnagService::LogInternalError(std::string_view message) {
    Log::Error("[Bugsnag] " + std::string(message));
}

}  // namespace brinehold
