#pragma once

#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class TutorialService;

/// Discovers what wakes when the player's ship sails near, such as a zone boss, and says so once for each.
class PlayerActivatedZoneSystem : public IExecuteSystem {
public:
    void Execute() override;

private:
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
