#include "framework/logging/Appender.h"

#include <cstdio>

#include "framework/logging/LogData.h"
#include "platform/core/Log.h"
#include "platform/core/Reports.h"

namespace brinehold {
namespace {

LogSeverity SeverityOf(LogLevel level) {
    if (level <= LogLevel::Error) {
        return LogSeverity::Error;
    }
    return level == LogLevel::Warn ? LogSeverity::Warning : LogSeverity::Info;
}

}  // namespace

Appender::Appender(Ref<IFormatter> formatter) : formatter(std::move(formatter)) {
    if (!this->formatter) {
        this->formatter = MakeRef<EngineFormatter>();
    }
}

bool Appender::WritesExceptionApart(const LogData& data) const {
    return data.exception && formatter->Has(FormatOptions::PrintExceptionDetails);
}

void EngineAppender::Write(const LogData& data) {
    Log::Write(SeverityOf(data.logLevel), formatter->Build(data));
    if (WritesExceptionApart(data)) {
        Reports::File({ReportKind::Uncaught, data.exception->typeName, data.exception->message});
    }
}

void ConsoleAppender::Write(const LogData& data) {
    std::puts(formatter->Build(data).c_str());
    if (WritesExceptionApart(data)) {
        std::puts(data.exception->ToString().c_str());
    }
}

void AppenderArray::Write(const LogData& data) {
    for (const Ref<IAppender>& appender : appenders) {
        appender->Write(data);
    }
}

}  // namespace brinehold
