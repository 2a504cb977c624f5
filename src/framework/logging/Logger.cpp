#include "framework/logging/Logger.h"

#include <cstddef>
#include <mutex>
#include <utility>

#include "framework/logging/Appender.h"
#include "framework/logging/LogData.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"

namespace brinehold {
namespace {

struct LoggerTree {
    std::recursive_mutex growing;
    Logger::Loggers roots;
};

std::string FullNameOf(const std::string& category, const Handle<Logger>& parent) {
    if (!parent || parent->FullCategoryName().empty() || parent->FullCategoryName() == Logger::GlobalName) {
        return category;
    }
    return parent->FullCategoryName() + "." + category;
}

}  // namespace

Ref<Logger> Logger::Factory::Create(std::string_view categoryName) {
    return Create(categoryName, Global());
}

Ref<Logger> Logger::Factory::Create(std::string_view categoryName, Ref<Logger> parent) {
    const std::size_t dot = categoryName.starts_with('.') ? std::string_view::npos : categoryName.find('.');
    const bool hasRest = dot != std::string_view::npos;
    if (hasRest && dot + 1 == categoryName.size()) {
        throw brinehold::Error("Invalid category. Sub category cannot be empty.");
    }
    LoggerTree& tree = Slot<LoggerTree>();
    const std::lock_guard lock(tree.growing);
    const std::string head(categoryName.substr(0, dot));
    Ref<Logger>& logger = (parent ? parent->children : tree.roots)[head];
    if (!logger) {
        logger = MakeRef<Logger>(head, parent.Get());
    }
    return hasRest ? Create(categoryName.substr(dot + 1), logger) : logger;
}

Ref<Logger> Logger::Factory::Detached(std::string_view categoryName) {
    return MakeRef<Logger>(std::string(categoryName), nullptr);
}

Logger::Logger(std::string category, Handle<Logger> parent)
    : parent(parent), category(std::move(category)), fullCategoryName(FullNameOf(this->category, parent)) {
    if (!parent) {
        logLevel = DefaultLogLevel;
        appender = MakeRef<EngineAppender>();
    }
}

Logger::~Logger() = default;

Ref<Logger> Logger::Global() {
    return Factory::Create(GlobalName, nullptr);
}

Ref<IAppender> Logger::Appender() const {
    return appender || !parent ? appender : parent->Appender();
}

LogLevel Logger::Level() const {
    if (logLevel) {
        return *logLevel;
    }
    return parent ? parent->Level() : DefaultLogLevel;
}

bool Logger::IsLoggable(LogLevel level) const {
    return level != LogLevel::Off && level != LogLevel::All && IsMoreSpecificThan(Level(), level);
}

void Logger::Write(LogLevel level, std::string_view message, const Arguments& arguments) const {
    if (const Ref<IAppender> nearest = Appender()) {
        nearest->Write({level, std::string(message), arguments.texts, Time::LocalNow(), category, fullCategoryName,
                        arguments.exception});
    }
}

}  // namespace brinehold
