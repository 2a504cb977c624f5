/*
 * Turns an object id or a loot table into entities on the grid, one for each pass of the loop. A
 * pass creates the entity, finds it a cell, moving other objects aside if it must, then animates
 * it, runs its own commands, updates ship or depot progress, plays the effect and reports. The
 * commands come after the placing because they may use the entity up, so its type is read only
 * after a check. A failed placement destroys the new entity and ends the loop, while those placed
 * before it stay.
 */
#include "commands/spawning/SpawnOnGridCommand.h"

#include <optional>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/DepotData.h"
#include "data/records/economy/LootData.h"
#include "data/records/enums/TaskType.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/factory/FactoryPool.h"
#include "entities/factory/FactorySteps.h"
#include "entities/views/ViewSceneComponent.h"
#include "island/grid/GridService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Variant.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/Ease.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/overlays/ClaimOverlayViewPresenter.h"
#include "ui/panel_ids/island_claimed_overlay.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

constexpr float AppearSeconds = 0.5f;
constexpr char ClaimedAreaView[] = "zone_map_panel.claimed_area";

}  // namespace

void SpawnOnGridCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const CommandData& record = *run.commandData;
    if (record.output.empty()) {
        return;
    }
    const auto [objectId, count] = GetObjectIdAndCount(record);
    // A rolled entry may carry no object id. That is a success with nothing to place.
    if (objectId.empty()) {
        run.Report(true);
        return;
    }
    for (int made = 0; made < count; ++made) {
        const Ref<GameEntity> entity = CreateAndPlace(run, objectId);
        if (!entity) {
            run.Report(false);
            return;
        }
        if (const Variant* contained = record.payload.TryGet(Constants::COMMAND_DEAD_LAND_CONTAINED_GRID_OBJECT_KEY)) {
            ShowInsideDeadLand(*entity, *contained->As<Ref<GridObjectData>>());
        }
        AnimateEntity(record, entity);
        ExecuteEntityCommands(record, entity);

        // Its own commands may have used it up.
        const std::string type = entity->hasObjectData() ? entity->typeId() : "";
        if (type == Constants::OBJECT_TYPE_SHIP) {
            runtimeProgressionDataService->GetRuntimeProgressionData()->shipLevel = entity->objectData().level;
        } else if (type == Constants::OBJECT_TYPE_DEPOT) {
            ExecuteDepotSpecificLogic(*entity);
        }
        ExecuteVFX(run, entity);
        // Sent after the entity's own commands, so a receiver may get one that no longer has
        // object data.
        run.Report(true, entity);
    }
}

// The output is tried as a loot table first. Only the first entry of a roll is used, and always
// once: a roll of three entries with a count of 5 in the record still gives one object. An unknown
// table, or a roll that gives nothing, falls back to the output as an object id with the record's
// own count.
std::pair<std::string, int> SpawnOnGridCommand::GetObjectIdAndCount(const CommandData& commandData) {
    if (const Ref<LootData> table = dataProviderSystem->GetLootData(commandData.output)) {
        if (const std::vector<Loot> loot = rewardService->BuildLootFromData(table); !loot.empty()) {
            return {loot.front().objectId, 1};
        }
    }
    return {commandData.output, commandData.count};
}

Ref<GameEntity> SpawnOnGridCommand::CreateAndPlace(const CommandArguments& run, const std::string& objectId) {
    std::optional<EntityFactory::FootprintRows> footprint;
    // Without this entry the footprint stays unset, which leaves its choice to the factory.
    if (const Variant* given =
            run.commandData->payload.TryGet(Constants::COMMAND_SPAWN_ON_GRID_FOOTPRINT_PAYLOAD_KEY)) {
        footprint = given->As<EntityFactory::FootprintRows>();
    }
    const Ref<GameEntity> entity =
        entityFactory->CreateGridObject(objectId, run.commandData->level, /*includeView=*/true, footprint);
    if (!entity) {
        ErrorReporting::RecordException("EntityNullException",
                                        "Could not create game entity for object id " + objectId + ".");
        return nullptr;
    }
    entityFactory->CreateGridObjectExtension(entity, objectId);
    // On failure ExecuteGridLogic has already destroyed the entity, so the caller has nothing to
    // clean up.
    return ExecuteGridLogic(run, entity) ? entity : nullptr;
}

// The entity exists with its view before a place is sought, because the search needs its
// footprint. So a failed search has to destroy it, or it would be left standing without a cell.
bool SpawnOnGridCommand::ExecuteGridLogic(const CommandArguments& run, const Ref<GameEntity>& entity) {
    const Ref<GameEntity> cell = FindPlace(run, entity);
    if (!cell) {
        factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::NoSpace(), run.executePos);
        entity->Destroy();
        return false;
    }
    // The start position must be set before the entity is put on its cell: with animate on, it
    // glides from here to the cell.
    entity->SetPosition(run.executePos);
    gridService->SetEntityOn(entity, cell, run.commandData->animate);
    if (entity->typeId() == Constants::OBJECT_TYPE_DEAD_LAND) {
        FactorySteps::SetViewState(*cell, "locked");
    }
    // Dispatched once the entity is on its cell, so that listeners find it there.
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_GRID_POSITION_GAME_ENTITY, entity);
    // The tutorial hears the output as the command gave it. For a loot table that is the table's
    // id, not that of the rolled object.
    tutorialService->Notify("onGridSpawn?" + run.commandData->output);
    return true;
}

// Tries the gentlest way first: the wanted cell, then the closest one that fits, and only then
// moves other objects. The result is null when even that leaves no fitting cell.
Ref<GameEntity> SpawnOnGridCommand::FindPlace(const CommandArguments& run, const Ref<GameEntity>& entity) {
    // A command that rebuilds the grid may hand on a cell that is no more.
    const bool hasCell = run.cell && run.cell->hasCell();
    const Ref<GameEntity> wanted = hasCell ? run.cell : gridService->GetClosestCell(run.executePos, /*empty=*/true);
    if (wanted && gridService->DoesFit(entity, wanted)) {
        return wanted;
    }
    if (const Ref<GameEntity> nearby = gridService->GetClosestFitPivotCell(entity, wanted)) {
        return nearby;
    }
    FreeSpaceForEntity(entity);
    // The search never offers the cell from which it starts, and that may be the very one that was cleared.
    const Ref<GameEntity> cleared = gridService->GetClosestFitPivotCell(entity, nullptr);
    return cleared ? cleared : gridService->GetFitPivotCell(entity);
}

// Looks for a cell where the entity would fit if nothing stood there, and tries to move away all
// that its footprint covers. It returns nothing, so the caller has to search again to learn
// whether room was made. Objects moved for a candidate that then fails are not put back.
void SpawnOnGridCommand::FreeSpaceForEntity(const Ref<GameEntity>& entity) {
    // With no empty cell there is nowhere to move an occupant to.
    if (gridService->GetAllEmptyCells().empty()) {
        return;
    }
    std::vector<Ref<GameEntity>> avoided;
    for (const Ref<GameEntity>& candidate : gridService->GetAllCellsWithTypeId(entity->grid().positionOnTypeCells)) {
        if (!gridService->DoesFit(entity, candidate, /*ignoreOccupants=*/true)) {
            continue;
        }
        const std::vector<Ref<GameEntity>> covered = gridService->GetCells(candidate, entity->grid().footprint);
        // The covered cells must be on the list before any occupant moves, or one could land on a
        // cell that is being cleared. For a footprint of four cells, all four are barred. Cells of
        // earlier candidates stay barred too.
        Lists::AddRange(avoided, covered);
        if (Lists::All(covered, [&](const Ref<GameEntity>& cell) { return TryMoveOccupant(cell, avoided); })) {
            return;
        }
    }
}

// True when the cell is free in the end, which includes one that was empty from the start.
bool SpawnOnGridCommand::TryMoveOccupant(const Ref<GameEntity>& cell, const std::vector<Ref<GameEntity>>& avoided) {
    if (!gridService->IsOccupied(cell)) {
        return true;
    }
    const Ref<GameEntity> occupant = cell->cell().occupant;
    // The new place is found before the occupant is detached, so a failure leaves it where it
    // stands.
    const Ref<GameEntity> place = gridService->GetClosestFitPivotCell(occupant, cell, avoided);
    if (!place) {
        return false;
    }
    gridService->DeAttach(occupant);
    gridService->SetEntityOn(occupant, place, /*tweenToCell=*/true);
    return true;
}

// Hangs a pooled view of the contained object on the dead land and records its id there. The
// contained object does not become an entity of its own here.
void SpawnOnGridCommand::ShowInsideDeadLand(GameEntity& deadLand, const GridObjectData& contained) {
    const Handle<Node> view = FactoryPool::GetPooled(dataProviderSystem->GetAssetPath(contained.viewTemplate));
    view->SetParent(deadLand.GetPivot("objectPool"));
    view->SetLocalPosition(Vector3::Zero);
    GameUtils::SetSortingLayer(view, Constants::SORTING_LAYER_DEFAULT);
    // A view without this script is still shown, only without the state or the equipment icon.
    if (const Handle<ViewSceneComponent> states = view->GetScript<ViewSceneComponent>()) {
        states->SetState("deadLand");
        if (dataProviderSystem->GetEquipmentData(contained.objectId)) {
            states->renderRoot->GetScript<SpriteRenderer>()->sprite = spriteAtlasService->GetSprite(contained.icon);
        }
    }
    deadLand.ReplaceDeadLand({.containedGridObjectId = contained.objectId});
}

void SpawnOnGridCommand::AnimateEntity(const CommandData& commandData, const Ref<GameEntity>& entity) {
    if (commandData.animate) {
        // OutBack grows a little past full size before it settles. The flash lasts just as long.
        entity->TweenScale(Vector3::Zero, Vector3::One, AppearSeconds, Ease::OutBack);
        GameUtils::Flash2D(entity, AppearSeconds);
    }
}

// Runs the spawn, level load and discovery commands in that order. Each may strip or destroy the
// entity, so hasCommand is asked again before the next.
void SpawnOnGridCommand::ExecuteEntityCommands(const CommandData& commandData, const Ref<GameEntity>& entity) {
    // Copied now, because the entity may have lost its object data by the time Discover needs the
    // id.
    const std::string objectId = entity->objectId();
    if (commandData.triggerSpawnCommand && entity->hasCommand()) {
        // Tasks are told before the command runs, while the type and object id can still be read.
        UpdateQuest(*entity);
        commandSystem->Execute({}, entity->command().onSpawnCommand, entity);
    }
    if (commandData.triggerLevelLoadCommand && entity->hasCommand()) {
        commandSystem->Execute({}, entity->command().onLevelLoadCommand, entity);
    }
    // Discover stands first in the condition, so it is called even for an object without commands.
    if (dataProviderSystem->Discover(objectId) && entity->hasCommand()) {
        commandSystem->Execute({}, entity->command().onDiscoverCommand, entity);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_DISCOVERY_GAME_OBJECT, entity);
    }
}

void SpawnOnGridCommand::UpdateQuest(const GameEntity& entity) {
    TaskEvents::Dispatch(TaskType::SpawnType, entity.typeId());
    TaskEvents::Dispatch(TaskType::SpawnObject, entity.objectId());
}

// Runs for each depot that is spawned, so both lists are checked first: a second depot on the same
// level adds no duplicate and does not claim the island again.
void SpawnOnGridCommand::ExecuteDepotSpecificLogic(const GameEntity& depot) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    if (!Lists::Contains(player->enabledUI, ClaimedAreaView)) {
        player->enabledUI.emplace_back(ClaimedAreaView);
    }
    if (!Lists::Contains(progression->claimedIslands, player->currentLevelId)) {
        ClaimIsland(depot, player->currentLevelId);
    }
    if (!depot.hasDepot() ||
        progression->pirateLevel < dataProviderSystem->GetGameConfig()->pirateLevelDepotButtonUnlock) {
        return;
    }
    const Ref<DepotData> tier = dataProviderSystem->GetDepotData(depot.objectData().level);
    // Slots of the tier and unlocked extras count together: a tier with 0 slots and 1 extra is
    // enough. A level without depot data sends no notice.
    if (tier && tier->SlotAmounts + depot.depot().ExtraSlotsUnlocked > 0) {
        tutorialService->Notify("depotManagmentButtonUnlock");
    }
}

void SpawnOnGridCommand::ClaimIsland(const GameEntity& depot, const std::string& levelId) {
    guiService->OpenPanelView<ClaimOverlayViewPresenter>(Constants::PANEL_ID_ISLAND_CLAIMED, /*isGlobal=*/true)
        ->Setup(levelId);
    // Recorded before the resources are enabled and the task event goes out, so that code reacting
    // to either finds the island claimed.
    runtimeProgressionDataService->GetRuntimeProgressionData()->claimedIslands.push_back(levelId);
    EnableRawResources();
    TaskEvents::Dispatch(TaskType::Claim, levelId);

    const auto& crew = depot.depot().CrewMembers;
    const float stars = Lists::Sum(crew, [&](const Ref<RuntimePlayerCrewMemberData>& member) {
        // Crew data must exist for the id of each member, as its star level is read directly.
        const Ref<CrewMemberData> kind = dataProviderSystem->GetCrewMemberData(member->id);
        return kind->starLevel;
    });
    // The stars of the whole crew are summed and then cut to a whole number, so 3.5 would be sent
    // as 3.
    AnalyticTracker::TrackDepots("claim", depot.objectId(), static_cast<int>(crew.size()),
                                 Numbers::TruncateToInt(stars), "", "");
}

void SpawnOnGridCommand::EnableRawResources() {
    levelLoaderSystem->EnableRawResources();
}

void SpawnOnGridCommand::ExecuteVFX(const CommandArguments& run, const Ref<GameEntity>& entity) {
    PlayEffectAndSound(run, entity);
}

}  // namespace brinehold
