/*
 * Defines the errors for personal-data access: a general one, and one for a refused read that
 * carries its details.
 */
#pragma once

#include <string>

#include "platform/core/Errors.h"

namespace brinehold {

// Catching this type also catches the not-authorized error below.
class PersonalDataAccessException : public Error {
public:
    using Error::Error;
};

/// A compliance rule forbids reading an identifier.
class PersonalDataAccessNotAuthorizedException : public PersonalDataAccessException {
public:
    PersonalDataAccessNotAuthorizedException(const std::string& personalDataKey, const std::string& complianceName)
        : PersonalDataAccessException("Access to Personal Data '" + personalDataKey + "' is not authorized by '" +
                                      complianceName + "' compliance implementation."),
          PersonalDataKey(personalDataKey),
          ComplianceName(complianceName) {}

    // Kept apart from the message, so a handler need not parse the text.
    std::string PersonalDataKey;
    std::string ComplianceName;
};

}  // namespace brinehold
