#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Application.h"

namespace brinehold {
namespace {

struct LogState {
    std::recursive_mutex writing;
    Log::Sink sink = Log::WriteToConsole;
};

std::string_view Prefix(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Warning:
            return "warning: ";
        case LogSeverity::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view line) {
    if (!Application::CurrentOrNull()) {
        WriteToConsole(severity, line);
        return;
    }
    LogState& state = Slot<LogState>();
    const std::lock_guard lock(state.writing);
    state.sink(severity, line);
}

void Log::SetSink(Sink sink) {
    LogState& state = Slot<LogState>();
    const std::lock_guard lock(state.writing);
    state.sink = std::move(sink);
}

void Log::WriteToConsole(LogSeverity severity, std::string_view line) {
    if (severity == LogSeverity::Info && !std::getenv("BRINEHOLD_VERBOSE")) {
        return;
    }
    std::fputs(fmt::format("{}{}\n", Prefix(severity), line).c_str(), stderr);
}

}  // namespace brinehold
