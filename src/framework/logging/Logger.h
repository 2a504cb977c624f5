#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/errors/ExceptionSummary.h"
#include "framework/logging/LogLevel.h"
#include "platform/core/Format.h"
#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IAppender;

namespace LoggerConsts {
inline constexpr char SdkVersion[] = "4.0.2";
}  // namespace LoggerConsts

/// The log of one framework class. The dots of its name make a chain of loggers under "Global", from which it inherits
/// its level and its appender; unless someone changes them, only Fatal, Error and Warn are written. Any thread may log.
///
/// The message is a format for the arguments, so text from outside must be an argument. An exception goes last and
/// fills no placeholder: `logger->Error("Cannot read {0}", path, error)`.
class Logger : public LifetimeOwner {
public:
    static constexpr LogLevel DefaultLogLevel = LogLevel::Warn;
    static constexpr char GlobalName[] = "Global";

    struct Factory {
        /// The same name always gives the same logger.
        static Ref<Logger> Create(std::string_view categoryName);
        /// Without a parent, the name's first segment is a root of its own.
        static Ref<Logger> Create(std::string_view categoryName, Ref<Logger> parent);
        /// A root that is registered nowhere.
        static Ref<Logger> Detached(std::string_view categoryName);
    };

    using Loggers = std::map<std::string, Ref<Logger>>;

    Logger(std::string category, Handle<Logger> parent);
    ~Logger() override;

    static Ref<Logger> Global();

    const std::string& Category() const { return category; }
    const std::string& FullCategoryName() const { return fullCategoryName; }
    Handle<Logger> Parent() const { return parent; }
    const Loggers& Children() const { return children; }

    Ref<IAppender> Appender() const;
    LogLevel Level() const;
    void SetLevel(LogLevel ownLevel) { logLevel = ownLevel; }
    bool IsLoggable(LogLevel level) const;

    template <class... Args>
    void Log(LogLevel level, std::string_view message, const Args&... args) const {
        if (IsLoggable(level)) {
            Arguments arguments;
            (arguments.Add(args), ...);
            Write(level, message, arguments);
        }
    }

    void Fatal(std::string_view message, const auto&... args) const { Log(LogLevel::Fatal, message, args...); }
    void Error(std::string_view message, const auto&... args) const { Log(LogLevel::Error, message, args...); }
    void Warn(std::string_view message, const auto&... args) const { Log(LogLevel::Warn, message, args...); }
    void Info(std::string_view message, const auto&... args) const { Log(LogLevel::Info, message, args...); }
    void Debug(std::string_view message, const auto&... args) const { Log(LogLevel::Debug, message, args...); }
    void Trace(std::string_view message, const auto&... args) const { Log(LogLevel::Trace, message, args...); }
    void Custom(std::string_view message, const auto&... args) const { Log(LogLevel::Custom, message, args...); }

private:
    struct Arguments {
        template <class T>
        void Add(const T& argument) {
            // An exception that turns out not to be last is an argument like any other.
            if (exception) {
                texts.push_back(exception->ToString());
                exception.reset();
            }
            if constexpr (std::is_base_of_v<std::exception, T> || std::is_same_v<T, std::exception_ptr>) {
                exception.emplace(argument);
            } else {
                texts.push_back(ToText(argument));
            }
        }

        std::vector<std::string> texts;
        std::optional<ExceptionSummary> exception;
    };

    void Write(LogLevel level, std::string_view message, const Arguments& arguments) const;

    Handle<Logger> parent;
    std::string category;
    Loggers children;
    std::string fullCategoryName;
    Ref<IAppender> appender;
    std::optional<LogLevel> logLevel;
};

}  // namespace brinehold
