/*
 * Makes an error record throwable and gives its message to the base class too.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/errors/OrvoError.h"
#include "platform/core/Errors.h"

namespace brinehold {

/// The one exception type of the framework. Failures differ by their code.
class OrvoException : public Error {
public:
    // The base class is initialised before the member, so the message is read while the record
    // still holds it, before the move.
    explicit OrvoException(OrvoError error) : Error(error.ErrorMessage), orvoError(std::move(error)) {}

    OrvoException(int errorCode, std::string message, std::exception_ptr rootException = nullptr)
        : OrvoException(OrvoError{errorCode, 0, std::move(message), std::nullopt, std::move(rootException)}) {}

    int ErrorCode() const { return orvoError.ErrorCode; }
    const std::exception_ptr& RootException() const { return orvoError.RootException; }

private:
    OrvoError orvoError;
};

}  // namespace brinehold
