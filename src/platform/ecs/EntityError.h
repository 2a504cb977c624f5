#pragma once

#include "platform/core/Errors.h"

namespace brinehold {

/// A misuse of an entity, a group or an index, such as reading a component that is not there.
class EntityError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

}  // namespace brinehold
