#include "framework/logging/Formatter.h"

#include "framework/logging/LogData.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace brinehold {

DefaultFormatter::DefaultFormatter(FormatOptions options, std::string timeFormat, std::string colorize) {
    Options = options;
    TimeFormat = std::move(timeFormat);
    Colorize = std::move(colorize);
}

std::string DefaultFormatter::Build(const LogData& data) const {
    std::string line = "[Orvo]";
    if (!Has(FormatOptions::HideLogLevel)) {
        const std::string level = Strings::ToUpper(EnumName(data.logLevel));
        line += " [" + (Has(FormatOptions::ShortLogLevel) ? level.substr(0, 1) : level) + "]";
    }
    if (!Has(FormatOptions::HideTime) && !TimeFormat.empty()) {
        line += " [" + Format(TimeFormat, data.time) + "]";
    }
    if (!Has(FormatOptions::HideCategoryNames)) {
        line += " [" + data.fullCategoryName + "]";
    }
    line += " " + (data.args.empty() ? data.message : FormatList(data.message, data.args));
    if (!Has(FormatOptions::PrintExceptionDetails) && data.exception) {
        line += " (" + data.exception->typeName + ":" + data.exception->message + ")";
    }
    return line;
}

std::string_view EngineFormatter::ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Fatal:
            return "#ff0000ff";
        case LogLevel::Warn:
            return "#ffff00ff";
        case LogLevel::Info:
            return "#00ffffff";
        case LogLevel::Debug:
            return "#00ff00ff";
        case LogLevel::Trace:
            return "#ff8c00ff";
        default:
            return "#ffffffff";
    }
}

}  // namespace brinehold
