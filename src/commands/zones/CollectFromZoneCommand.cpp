/*
 * Moves an object floating in a zone into the hold of the player's ship. All checks come first and
 * a refusal changes nothing; after them the cargo is recorded, announced and reported to tasks,
 * the object is taken out of the zone, and its view flies to the ship. The ship's data changes at
 * once, so the flight is only for show. Steps that read the object's ids or position run before
 * those that remove it.
 */
#include "commands/zones/CollectFromZoneCommand.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/TaskType.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/PhysicsComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Format.h"
#include "platform/scene/animation/Ease.h"
#include "platform/widgets/Localization.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

/// How far under a refusal the words on what makes room stand, in pixels.
constexpr float HintBelow = 56;

}  // namespace

void CollectFromZoneCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    // Ends in silence, without the tail, so no follow-up command runs either.
    if (!run.trigger || !run.trigger->hasZoneObject() || !ship) {
        return;
    }
    const float reach = dataProviderSystem->GetGameConfig()->minShipTapCollectDistance;
    // Squares are compared to save a root. With a reach of 5, an offset of 3 and 4 gives 25, which
    // is not above 25, so the limit itself is still in reach.
    if ((ship->position() - run.trigger->position()).SqrMagnitude() > reach * reach) {
        factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_SHIP_TOO_FAR, run.executePos);
        return;
    }
    // It is all or nothing: with 3 cells free, a count of 4 is refused and none of it is stowed.
    if (runtimeShipDataService->GetRuntimeShipData()->AvailableCellsCount < run.commandData->count) {
        factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_NO_SPACE_ON_SHIP, run.executePos);
        // What makes room, under the refusal.
        factoryGUI->DisplayFloatingTextScreenPos(Localization::Translate("SeaMap/FreeTheHold"),
                                                 factoryGUI->ToScreen(run.executePos) - Vector3(0, HintBelow, 0));
        return;
    }
    dataBinding->AddData(Constants::DATABINDING_NEW_COLLECTED_ITEMS, true);
    Stow(run.commandData->output, run.commandData->count);
    SayWhatWasStowed(run.commandData->output, run.commandData->count, run.trigger->position());
    UpdateQuests(*run.trigger);
    TakeOutOfZone(run);
    // Only an object with a view is hauled, and the Destroy call in HaulAboard is reached only
    // that way.
    if (run.trigger->hasView()) {
        HaulAboard(run.trigger, ship->position());
    }
    ExecuteCustomTailCommand(run);
}

void CollectFromZoneCommand::Stow(const std::string& objectId, int count) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // Each unit is an entry of its own and takes one cell: a count of 3 adds the id three times
    // and lowers the free cells by 3.
    for (int stowed = 0; stowed < count; ++stowed) {
        ship->CollectedObjectsFromZone.push_back(objectId);
        ++AnalyticTracker::Counters().zone.LootBoxesCollectedFromZoneCount;
        ++AnalyticTracker::Counters().zone.lootboxesCollectedFromZone[objectId];
    }
    ship->AvailableCellsCount -= count;

    const Ref<GridObjectData> cargo = dataProviderSystem->GetGridObjectData(objectId);
    // The kind may stand anywhere in the type id, so longer ids that contain it match too. Cargo
    // without a record is of no kind.
    const auto isKind = [&](const char* kind) { return cargo && cargo->typeId.find(kind) != std::string::npos; };
    if (isKind(Constants::GRID_OBJECT_CHEST_TYPE_ID) || isKind(Constants::OBJECT_TYPE_WORKER_CAGE)) {
        // Sent once for the whole haul, unlike the counters above, which rise with each unit.
        AnalyticTracker::TrackChest("get", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, objectId,
                                    {});
    }
    if (isKind(Constants::OBJECT_TYPE_LAND_HEALER)) {
        ++AnalyticTracker::Counters().zone.ShipwrecksHarvested;
    }
}

// The crate is hauled aboard in a blink and its goods are out of sight in the hold, so what it gave rises from where
// it floated, with its picture.
void CollectFromZoneCommand::SayWhatWasStowed(const std::string& objectId, int count, Vector3 at) {
    const Ref<GridObjectData> cargo = dataProviderSystem->GetGridObjectData(objectId);
    const std::string name = Localization::Translate("GridObjects/" + objectId);
    // Cargo without a record or an icon is announced with no picture.
    const Ref<Sprite> picture = cargo && !cargo->icon.empty() ? spriteAtlasService->GetSprite(cargo->icon) : nullptr;
    factoryGUI->DisplayFloatingTextWorldPos(Format(Localization::Translate("SeaMap/Stowed"), count, name), at,
                                            Constants::DB_KEY_FLOATING_TEXT_WITH_ICON_VFX, picture);
}

void CollectFromZoneCommand::UpdateQuests(const GameEntity& collected) {
    // Reported twice, so that a task can ask for a whole type or for one particular object.
    TaskEvents::Dispatch(TaskType::CollectInZoneType, collected.typeId());
    TaskEvents::Dispatch(TaskType::CollectInZoneObject, collected.objectId());
}

void CollectFromZoneCommand::TakeOutOfZone(const CommandArguments& run) {
    run.trigger->SetIsPersistZoneObject(false);
    // From here on, another run on this object stops at the first check of ExecuteBodyCommand, so
    // it cannot be collected again during its flight.
    run.trigger->RemoveZoneObject();
    entityFactory->TryRemoveFromGroupSpawner(run.trigger,
                                             runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
    hudService->RemoveHUD(run.trigger);
    TryExecuteDestroyCommand(run);
}

void CollectFromZoneCommand::HaulAboard(const Ref<GameEntity>& collected, Vector3 shipPosition) {
    // Switched off so that the object collides with nothing on its way to the ship.
    if (collected->hasColliders()) {
        collected->colliders().SetActive(false);
    }
    // The captured reference keeps the entity alive until the flight ends. The target is the
    // ship's position at the start, so a ship that sails on is not followed.
    collected->TweenToPosition(shipPosition, 0.4f, Ease::InBack, [collected] {
        // The view may have gone during the flight, and then the entity is left alone.
        if (collected->hasView()) {
            collected->SetIsDestroyZoneEntity(true);
            collected->Destroy();
        }
    });
}

void CollectFromZoneCommand::ExecuteCustomTailCommand(const CommandArguments& run) {
    // Reached only after a successful collection; it does not wait for the flight to end.
    PlayEffectAndSound(run);
    ChainAndNotify(run);
}

}  // namespace brinehold
