#pragma once

#include "platform/core/Errors.h"

namespace brinehold {

/// A player could not have done what the driver was told to do, or what it waited for never came.
class DriverError : public Error {
public:
    using Error::Error;
};

}  // namespace brinehold
