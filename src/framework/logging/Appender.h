#pragma once

#include <utility>
#include <vector>

#include "framework/logging/Formatter.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Where a logger's entries go.
class IAppender {
public:
    virtual ~IAppender() = default;

    virtual Ref<IFormatter> Formatter() const = 0;
    virtual void Write(const LogData& data) = 0;
};

/// An appender that writes lines. Without a formatter of its own it uses an `EngineFormatter`.
class Appender : public IAppender {
public:
    explicit Appender(Ref<IFormatter> formatter = {});

    Ref<IFormatter> Formatter() const override { return formatter; }

protected:
    bool WritesExceptionApart(const LogData& data) const;

    Ref<IFormatter> formatter;
};

/// Writes to the engine's log. An entry's exception goes to `Reports`, and so to the crash reporters.
class EngineAppender : public Appender {
public:
    using Appender::Appender;

    void Write(const LogData& data) override;
};

using DefaultAppender = EngineAppender;

/// Writes to standard output.
class ConsoleAppender : public Appender {
public:
    using Appender::Appender;

    void Write(const LogData& data) override;
};

/// Hands each entry to several appenders in turn.
class AppenderArray : public IAppender {
public:
    explicit AppenderArray(std::vector<Ref<IAppender>> appenders = {}) : appenders(std::move(appenders)) {}

    Ref<IFormatter> Formatter() const override { return nullptr; }
    void Write(const LogData& data) override;

private:
    std::vector<Ref<IAppender>> appenders;
};

}  // namespace brinehold
