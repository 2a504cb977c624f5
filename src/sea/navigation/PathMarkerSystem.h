#pragma once

#include <string>

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Marks the way to the player's goal.
// TODO(sea): everything; the tutorial already calls the two operations below.
class PathMarkerSystem : public virtual ISystem {
public:
    /// Hides the marker and forgets where it leads.
    virtual void TearDown() {}
    /// Adds the first entity with a view and that object id to the places that the marker leads to.
    void DrawPathTo(const std::string& /*objectId*/) {}
};

}  // namespace brinehold
