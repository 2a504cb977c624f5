#pragma once

#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace brinehold {

/// The game's log. With arguments the message is a format ("{0}"); without, it is written as it stands.
/// The debug forms write nothing.
class LogWrapper {
public:
    static void Log(std::string_view message, const auto&... args) { Write(LogSeverity::Info, message, args...); }
    static void Warning(std::string_view message, const auto&... args) {
        Write(LogSeverity::Warning, message, args...);
    }
    static void Error(std::string_view message, const auto&... args) { Write(LogSeverity::Error, message, args...); }

    static void DebugLog(std::string_view, const auto&...) {}
    static void DebugWarning(std::string_view, const auto&...) {}
    static void DebugError(std::string_view, const auto&...) {}

private:
    static void Write(LogSeverity severity, std::string_view message, const auto&... args) {
        if constexpr (sizeof...(args) == 0) {
            brinehold::Log::Write(severity, message);
        } else {
            brinehold::Log::Write(severity, Format(message, args...));
        }
    }
};

}  // namespace brinehold
