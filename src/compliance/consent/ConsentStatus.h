#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// An answer to the GDPR question, or a CCPA choice, where `Deny` opts out of the sale of personal information.
NAMED_ENUM(ConsentStatus, NoResponse = 0, Accept = 1, Deny = 2);

}  // namespace brinehold
