/*
 * Offers a plant button over a placed seed and runs the seed's own tap command when it is pressed.
 * Awake wires the button, while Setup and UpdateHUD both go through SetState, so what is visible
 * follows the seed's place on the grid.
 */
#include "island_hud/objects/SeedHUD.h"

#include <string>

#include "app/base/constants/ScreenIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/Occupants.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

REGISTER_SCRIPT(SeedHUD);

void SeedHUD::Awake() {
    HUD_Object::Awake();
    plantButton->onClick.Add(this, [this] { OnPlant(); });
}

void SeedHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    SetState();
}

void SeedHUD::SetState() {
    const bool isPlaced = Occupants::IsPlaced(*entity);
    plantButton->SetActive(isPlaced);
    // Being placed is not enough here: the HUD must also have been opened under the selected-seed
    // id.
    negativeContainer->SetActive(isPlaced && id == Constants::SEED_SELECTED_HUD);
}

void SeedHUD::OnPlant() {
    // The local reference holds on to the seed through both calls below, even if `entity` changes
    // meanwhile.
    const Ref<GameEntity> seed = entity;
    if (!seed->hasCommand()) {
        return;
    }
    // The id is copied out before the tutorial hears of the planting, so the command to run is
    // already settled.
    const std::string commandId = seed->command().onTapCommand;
    tutorialService->Notify("plant_" + seed->objectId());
    commandSystem->Execute({}, commandId, seed);
}

}  // namespace brinehold
