/*
 * Sends log lines to the current application's sink, or straight to standard error while there is
 * no application. The sink starts as WriteToConsole, which drops Info lines unless the environment
 * variable is set and strips rich-text tags with PlainText; a replacement sink receives each line
 * with its tags intact.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Application.h"

namespace brinehold {
namespace {

// The mutex is recursive because it is held while the sink runs: a sink that logs a line on the
// same thread would otherwise deadlock.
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

/// Whether `tag` (the text between '<' and '>') opens or closes one of the console's rich-text styles.
bool IsStyleTag(std::string_view tag) {
    if (tag.starts_with('/')) {
        tag.remove_prefix(1);
    }
    // An opening tag may carry a value: "color=red" is matched by its "color".
    const std::string_view name = tag.substr(0, tag.find('='));
    for (const std::string_view style : {"color", "size", "b", "i"}) {
        if (name == style) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Log::PlainText(std::string_view line) {
    std::string plain;
    plain.reserve(line.size());
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('<', at);
        const std::size_t close = open == std::string_view::npos ? open : line.find('>', open);
        // Without a closing bracket the rest is ordinary text, so "HP < 3" passes through
        // unchanged.
        if (close == std::string_view::npos) {
            plain.append(line.substr(at));
            break;
        }
        plain.append(line.substr(at, open - at));
        const std::string_view tag = line.substr(open + 1, close - open - 1);
        if (!IsStyleTag(tag)) {
            // Brackets around anything else belong to the message and are kept with their content.
            plain.append(line.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    return plain;
}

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
    std::fputs(fmt::format("{}{}\n", Prefix(severity), PlainText(line)).c_str(), stderr);
}

}  // namespace brinehold
