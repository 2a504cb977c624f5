#pragma once

#include <exception>
#include <string>

namespace brinehold {

/// What logs and messages say of an exception.
struct ExceptionSummary {
    explicit ExceptionSummary(const std::exception& exception);
    explicit ExceptionSummary(const std::exception_ptr& exception);

    std::string ToString() const { return typeName + ": " + message; }

    std::string typeName;
    std::string message;
};

}  // namespace brinehold
