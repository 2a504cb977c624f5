#pragma once

#include "platform/core/Variant.h"

namespace brinehold {

/// Reads one of the device's identifiers.
// TODO(compliance): the other operations.
class IPersonalDataAccessProvider {
public:
    virtual ~IPersonalDataAccessProvider() = default;

    virtual Variant Data() = 0;
};

}  // namespace brinehold
