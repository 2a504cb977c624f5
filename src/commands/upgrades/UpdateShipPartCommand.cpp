/*
 * Upgrades one ship part in two phases. The head copies the triggering part's object data before
 * the base command runs, and the body reads type and level from that copy to spawn the part one
 * level higher, refresh the ship's stats and stage the result. The ship and its parts go to the
 * highlight layer and are framed on an open panel. After a delay the panel is filled, and its
 * completion callback undoes the layers and ends the scene.
 */
#include "commands/upgrades/UpdateShipPartCommand.h"

#include <any>
#include <vector>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/BaseCommand.h"
#include "commands/upgrades/UpgradeScene.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/ObjectData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/ship/ShipPartUpgradeService.h"
#include "data/ship/UpgradeStatInfo.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/ShipPartObjectLoader.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/ecs/Matcher.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

namespace {

// Runs once `backgroundFadeDelay` has passed. The old level was remembered by the head, so a part
// that was at level 2 is told as 2 to 3, whatever the entities hold by now.
void ShowPanel(const Ref<UpgradeScene>& scene, const Ref<GameEntity>& ship, const ObjectDataComponent& oldPart,
               const std::vector<Ref<UpgradeStatInfo>>& gains) {
    constexpr Matcher ShipParts =
        GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::OffGrid, GameMatcher::ShipPart);
    const auto parts = Contexts::sharedInstance().game.GetEntities(ShipParts);
    for (const Ref<GameEntity>& part : parts) {
        scene->hudService->RemoveHUD(part);
    }
    // The layers go back before `End`, which leaves them to its caller. The idle HUDs come after
    // it, since `End` unlocks the HUDs that `CloseGUI` locked and resets them.
    const auto complete = [scene, ship, parts] {
        scene->ChangeShipLayers(ship, Constants::SORTING_LAYER_DEFAULT);
        for (const Ref<GameEntity>& part : parts) {
            UpgradeScene::Unhighlight(part);
        }
        scene->End();
        for (const Ref<GameEntity>& part : parts) {
            scene->objectSelectorHUDSystem->ShowIdleHUDForEntity(part);
        }
    };
    scene->OpenUpgradePanel()->SetupShipPart(Localization::Translate("GridObjects/" + oldPart.objectId), oldPart.level,
                                             oldPart.level + 1, gains, complete);
}

}  // namespace

void UpdateShipPartCommand::ExecuteHeadCommand(const CommandArguments& run) {
    // With any other trigger nothing is stored here, and the body returns early when it finds
    // nothing remembered.
    if (run.trigger && run.trigger->hasObjectData() && run.trigger->isShipPart()) {
        run.remembered = run.trigger->objectData();
    }
    BaseCommand::ExecuteHeadCommand(run);
}

void UpdateShipPartCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    if (!ship || !ship->hasView() || !run.remembered.has_value()) {
        return;
    }
    const auto oldPart = std::any_cast<ObjectDataComponent>(run.remembered);
    // Creating the scene turns touch off, so the checks that may return come before it.
    const auto scene = MakeRef<UpgradeScene>();
    // `Frame` also loads `settings`, from which the later steps take their times.
    scene->Frame(ship->viewObject(), SHIP_PART_SCREEN_PADDING_FACTOR, Constants::UPGRADE_PANEL_CAMERA_SETTINGS_ID);

    const std::vector<Ref<UpgradeStatInfo>> gains =
        shipPartUpgradeService->GetShipPartUpgrades(oldPart.typeId, oldPart.level);
    // The part goes where the ship's view has a node named after its type, or to the ship's own
    // position if there is none.
    const Handle<Node> mount = ship->viewObject()->FindDescendant(oldPart.typeId);
    const Ref<GameEntity> newPart = shipPartObjectLoader->SpawnShipPart(oldPart.typeId, oldPart.level + 1,
                                                                        mount ? mount->Position() : ship->position());
    scene->CloseGUI();
    runtimeShipDataService->UpdateShipStats(
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId));
    // The order's completion told the story before the new part was on record; now that it is, the story looks again,
    // or a chapter that asks for the part's level would never see it reached.
    TaskEvents::Dispatch(TaskType::ReachShipPartLevel, oldPart.typeId);

    scene->ChangeShipLayers(ship, Constants::SORTING_LAYER_HIGHLIGHT_LAYER);
    UpgradeScene::Highlight(newPart);
    // Opened well before it is filled, because `StandOnStage` measures the panel's `stageFrame`.
    const Handle<UpgradeViewPresenter> panel = scene->OpenUpgradePanel();
    shipPartObjectLoader->RefreshShipParts(ship);
    scene->StandOnStage(UpgradeScene::ShipAndParts(ship), *panel, scene->settings->positionTime);
    scene->After(scene->settings->backgroundFadeDelay,
                 [scene, ship, oldPart, gains] { ShowPanel(scene, ship, oldPart, gains); });
}

}  // namespace brinehold
