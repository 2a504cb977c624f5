#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct GridObjectData;

/// What the player reads about a kind of object. The description has the object's figures filled in.
std::string GetObjectName(const Ref<GridObjectData>& gridObjectData);
std::string GetObjectDescription(const Ref<GridObjectData>& gridObjectData);

}  // namespace brinehold
