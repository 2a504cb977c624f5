#include "analytics/errors/ErrorReporting.h"

#include <algorithm>
#include <array>
#include <vector>

#include "analytics/errors/BugsnagService.h"
#include "analytics/errors/CrashlyticsService.h"
#include "commands/utilities/FixedSizedQueue.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Reports.h"
#include "platform/core/StackTrace.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

/// The frames that take the trace.
constexpr int OwnFrameCount = 2;
constexpr std::array FrameFilters{"ErrorReporting.", "Globals.", "GuiManager."};

struct LastCommands {
    FixedSizedQueue<std::string> ids{3};
};

bool IsFiltered(const std::string& frame) {
    return std::ranges::any_of(FrameFilters, [&](const char* text) { return frame.find(text) != std::string::npos; });
}

}  // namespace

void ErrorReporting::RecordException(const std::exception& exception) {
    CrashlyticsService::RecordException(exception);
    BugsnagService::RecordException(exception);
    Reports::File({ReportKind::Recorded, ErrorTypeName(exception), exception.what()});
}

void ErrorReporting::RecordException(const std::exception_ptr& exception) {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        RecordException(error);
    } catch (...) {
        RecordException("Exception", "of an unknown type");
    }
}

void ErrorReporting::RecordException(std::string_view name, std::string_view message, const Keys& keys) {
    CrashlyticsService::RecordException(name, message, keys);
    BugsnagService::RecordException(name, message);
    Reports::File({ReportKind::Recorded, std::string(name), std::string(message)});
}

void ErrorReporting::RecordKey(std::string_view keyName, std::string_view value) {
    CrashlyticsService::RecordKey(keyName, value);
    BugsnagService::RecordKey(keyName, value);
}

void ErrorReporting::RecordCommand(std::string_view commandId) {
    FixedSizedQueue<std::string>& lastCommands = Slot<LastCommands>().ids;
    lastCommands.Enqueue(std::string(commandId));
    std::string joined;
    for (const std::string& id : lastCommands.ToArray()) {
        joined += id + ";";
    }
    RecordKey("last_commands_executed", joined);
}

void ErrorReporting::RecordLog(std::string_view message) {
    CrashlyticsService::RecordLog(message);
    BugsnagService::RecordLog(message);
}

void ErrorReporting::RecordUserId(std::string_view userId) {
    CrashlyticsService::RecordUserId(userId);
    BugsnagService::AssignUserId(userId);
}

void ErrorReporting::LogExceptionEngine(const std::exception& exception) {
    Log::Error(ErrorTypeName(exception) + ": " + exception.what());
}

std::string ErrorReporting::GetStackTrace() {
    return TrimStackTrace(CurrentStackTrace());
}

std::string ErrorReporting::TrimStackTrace(std::string_view trace) {
    const std::vector<std::string> frames = Strings::Split(trace, '\n');
    if (std::ssize(frames) <= OwnFrameCount) {
        return "";
    }
    const auto callers = frames.begin() + OwnFrameCount;
    const auto firstOfInterest = std::find_if_not(callers, frames.end(), IsFiltered);
    const auto first = firstOfInterest == frames.end() ? callers : firstOfInterest;
    return Strings::Join("\n", std::vector<std::string>(first, frames.end()));
}

std::string ErrorReporting::StackTraceOf(const std::exception& exception) {
    const auto* custom = dynamic_cast<const CustomException*>(&exception);
    return custom ? custom->StackTrace : GetStackTrace();
}

ErrorReporting::CustomException ErrorReporting::NamedError(std::string_view name, std::string_view message) {
    return {Format("{0} -- {1}", name, message), GetStackTrace()};
}

}  // namespace brinehold
