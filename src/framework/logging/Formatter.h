#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/logging/LogLevel.h"

namespace brinehold {

struct LogData;

/// Flags; combine them with |.
enum class FormatOptions {
    None = 0,
    /// The appender writes the exception by itself, in place of a summary in the line.
    PrintExceptionDetails = 1,
    HideCategoryNames = 2,
    HideTime = 4,
    UseColor = 8,
    HideLogLevel = 16,
    ShortLogLevel = 32,
    Default = PrintExceptionDetails | UseColor | ShortLogLevel,
};

constexpr FormatOptions operator|(FormatOptions left, FormatOptions right) {
    return static_cast<FormatOptions>(static_cast<int>(left) | static_cast<int>(right));
}

/// Turns a log entry into one line.
class IFormatter {
public:
    static constexpr char DefaultTimeFormat[] = "{0:yyyy-MM-dd HH:mm:ss}";

    virtual ~IFormatter() = default;

    virtual std::string Build(const LogData& data) const = 0;
    bool Has(FormatOptions option) const { return (Options | option) == Options; }

    FormatOptions Options = FormatOptions::Default;
    std::string TimeFormat = DefaultTimeFormat;
    std::string Colorize;
};

/// Writes "[Orvo] [E] [2024-03-09 17:05:00] [Full.Category] text", less whatever the options hide.
class DefaultFormatter : public IFormatter {
public:
    explicit DefaultFormatter(FormatOptions options = FormatOptions::Default,
                              std::string timeFormat = DefaultTimeFormat, std::string colorize = {});

    std::string Build(const LogData& data) const override;
};

/// The formatter of the engine's log. It knows a colour for each level, though its lines are plain.
class EngineFormatter : public DefaultFormatter {
public:
    using DefaultFormatter::DefaultFormatter;

    static std::string_view ColorOf(LogLevel level);
};

}  // namespace brinehold
