#pragma once

#include <string>

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Tracks the conquest of each part of the sea.
// TODO(sea): everything.
class ConquestSystem : public virtual ISystem {
public:
    bool IsZoneConquestMarkedAsViewed(const std::string& /*zoneLayerId*/) { return false; }
};

}  // namespace brinehold
