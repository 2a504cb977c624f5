/*
 * Names the newly visited island through its "Islands/" term, built from the id in the level's
 * record.
 */
#include "ui/overlays/IslandDiscoveryViewPresenter.h"

#include "data/records/sea/LevelDetailsData.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(IslandDiscoveryViewPresenter);

void IslandDiscoveryViewPresenter::Setup(const Ref<LevelDetailsData>& levelDetails) {
    islandNameText->SetTerm("Islands/" + levelDetails->id);
}

}  // namespace brinehold
