#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the panel of the crew collection.
// TODO(management_ui): everything.
class CrewCollectionPanelSystem : public virtual ISystem {};

}  // namespace brinehold
