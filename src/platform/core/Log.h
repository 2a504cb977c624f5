#pragma once

#include <string>
#include <string_view>

#include "platform/core/Action.h"

namespace brinehold {

enum class LogSeverity { Info, Warning, Error };

/// The engine's console. Any thread may write to it.
class Log {
public:
    using Sink = Action<LogSeverity, std::string_view>;

    static void Info(std::string_view line) { Write(LogSeverity::Info, line); }
    static void Warning(std::string_view line) { Write(LogSeverity::Warning, line); }
    static void Error(std::string_view line) { Write(LogSeverity::Error, line); }
    static void Write(LogSeverity severity, std::string_view line);

    /// Sends the current application's lines to `sink`. Without one, warnings and errors go to standard error, and
    /// so does everything else when the environment has BRINEHOLD_VERBOSE.
    static void SetSink(Sink sink);
    static void WriteToConsole(LogSeverity severity, std::string_view line);
    /// The line as a plain terminal shows it: the console's rich-text tags (colour, size, bold, italic) drawn by the
    /// console are taken out, and their words kept.
    static std::string PlainText(std::string_view line);
};

}  // namespace brinehold
