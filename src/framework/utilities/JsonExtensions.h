#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeId.h"
#include "platform/json/Json.h"

namespace brinehold {

/// JSON conversion that logs a failure and gives nothing, where the platform's would throw. Any thread may use it.
class JsonExtensions {
public:
    template <class T>
    static std::optional<std::string> Serialize(const T& data) {
        try {
            return ToJson(data);
        } catch (const std::exception& error) {
            LogUnwritable(TypeId::Of<T>(), error);
            return std::nullopt;
        }
    }

    /// Blank text and the literal null give nothing too, without a log line.
    template <class T>
    static Ref<T> Deserialize(std::string_view data) {
        try {
            return Strings::IsBlank(data) ? nullptr : FromJson<Ref<T>>(data);
        } catch (const std::exception& error) {
            LogUnreadable(data.size(), error);
            return nullptr;
        }
    }

private:
    static void LogUnwritable(TypeId type, const std::exception& error);
    /// The text itself stays out of the log, since it may hold a token.
    static void LogUnreadable(std::size_t length, const std::exception& error);
};

}  // namespace brinehold
