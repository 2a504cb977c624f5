#pragma once

#include "platform/core/Errors.h"

namespace brinehold {

/// A compliance rule forbids reading an identifier.
// TODO(compliance): its base, key and message.
class PersonalDataAccessNotAuthorizedException : public Error {
public:
    using Error::Error;
};

}  // namespace brinehold
