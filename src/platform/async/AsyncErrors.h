#pragma once

#include "platform/core/Errors.h"

namespace brinehold {

/// The caller gave up on an asynchronous call, or the call's owner died. Never reported.
class OperationCanceledError : public Error {
public:
    using Error::Error;
};

/// An asynchronous call took longer than it was allowed.
class TimeoutError : public Error {
public:
    using Error::Error;
};

/// An object was used after it had been disposed of.
class ObjectDisposedError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

}  // namespace brinehold
