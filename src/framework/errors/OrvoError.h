#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brinehold {

/// Message templates by error code, in the order in which they are registered.
using ErrorMap = std::vector<std::pair<int, std::string>>;

/// A failure of the framework or one of its services.
struct OrvoError {
    /// The record as JSON; the root exception is given by its type and message.
    std::string ToString() const;
    OrvoError Clone() const { return *this; }

    int ErrorCode = 0;
    int SubErrorCode = 0;
    std::string ErrorMessage;
    std::optional<std::string> DetailMessage;
    std::exception_ptr RootException;
};

}  // namespace brinehold
