#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/errors/OrvoError.h"

namespace brinehold {

/// The message template of every error code: the core's, and those that services add when they are made.
class OrvoErrorRepository {
public:
    /// The first call resets the registry, so codes must be registered after it. Lookups call it themselves.
    static void Start();
    static bool IsStarted();
    /// Leaves only the core's codes.
    static void Reset();

    /// These throw `OrvoException` for a code that is taken or below 1, and for an empty message or map.
    static void RegisterError(const ErrorMap& errorMap);
    static void RegisterError(int errorCode, const std::string& errorMessage);

    /// The code's template, filled with `args` when there are any. Nothing for an unknown code.
    static std::optional<std::string> GetErrorMessage(int errorCode, const std::vector<std::string>& args = {});
    static std::optional<std::string> FormatErrorMessage(int errorCode, const std::vector<std::string>& args);
};

}  // namespace brinehold
