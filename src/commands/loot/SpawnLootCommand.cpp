/*
 * Works through a holder's remaining loot from the front, one entry per run. The entry's kind
 * decides how it is given: currency, pirate, inventory item or grid object, tried in that order.
 * It leaves the holder only along with a successful hand-over, except that an unknown id is
 * reported and dropped. Once the list is empty the loot tasks are told and the holder is
 * destroyed, so the check for emptiness comes both before and after handing out.
 */
#include "commands/loot/SpawnLootCommand.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/ItemTypeViewHelper.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/enums/TaskType.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "platform/core/Lists.h"
#include "platform/core/Rect.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"

namespace brinehold {

namespace {

bool HoldsLoot(const GameEntity& entity) {
    return entity.hasLootHolder() && !entity.lootHolder().remainingLoot.empty();
}

}  // namespace

void SpawnLootCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger) {
        return;
    }
    // A holder that is empty from the start is only cleaned up: no opening is announced and this
    // branch makes no report.
    if (!HoldsLoot(*run.trigger)) {
        DestroyLootHolder(run);
        return;
    }
    AnnounceOpening(*run.trigger);
    // A copy, because handing out changes the list that the entry comes from, while its id and
    // amount are still being read.
    const Loot item = run.trigger->lootHolder().remainingLoot.front();
    TaskEvents::Dispatch(TaskType::HaveObject, item.objectId);
    HandOut(run, item);
    DestroyLootHolder(run);
    run.Report(true);
}

// The type id only has to contain the chest or crate id, so variants with a longer id count as
// well. If it contained both, the specific event would be the chest's. The events go out on each
// run that finds loot, not just the first.
void SpawnLootCommand::AnnounceOpening(const GameEntity& holder) {
    const bool isChest = holder.typeId().find(Constants::GRID_OBJECT_CHEST_TYPE_ID) != std::string::npos;
    const bool isCrate = holder.typeId().find(Constants::GRID_OBJECT_CRATE_TYPE_ID) != std::string::npos;
    if (isChest || isCrate) {
        TaskEvents::Dispatch(TaskType::OpenObject, holder.uniqueId());
        TaskEvents::Dispatch(isChest ? TaskType::OpenChestObject : TaskType::OpenCrateObject, holder.uniqueId());
    }
}

void SpawnLootCommand::HandOut(const CommandArguments& run, const Loot& item) {
    LootHolderComponent& holder = run.trigger->lootHolder();
    const std::string& id = item.objectId;
    if (id == Constants::LOOT_TYPE_EXPERIENCE || id == Constants::TYPE_SC || id == Constants::TYPE_HC) {
        // Gaining a currency saves the game, and that save must not find it in the chest too.
        holder.ConsumeObject(id, item.amount);
        TryRewardCurrency(run, id, item.amount, "spawn_loot");
        ExecuteFX(run);
    } else if (const Ref<CrewMemberData> pirate = FindCrewReward(id)) {
        // Taken out before the reward, in the same order as the currencies above.
        holder.ConsumeObject(id);
        rewardService->RewardCrew(pirate, run.executePos, "hire", "chest");
        ExecuteFX(run);
    } else if (itemTypeViewHelper->TryAddItemToInventory(id, item.amount, run.executePos)) {
        // Here the item is taken out afterwards, since only the result of the attempt tells
        // whether the inventory had room.
        holder.ConsumeObject(id, item.amount);
        ExecuteFX(run);
    } else if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(id)) {
        // Tapped again and again, a crate on a small deck soon has only the cells behind it or under the ship's
        // arrow left near it, where what it gives lies unseen; it goes where the player sees it land instead.
        const Ref<GameEntity> seen = SeenCellNear(*run.trigger, *object);
        // Without a visible cell the run's own cell is used. The item is consumed inside the
        // callback and only for a spawned object, so when nothing could be placed it is still
        // there for the next run.
        rewardService->RewardGridObject(object, run.executePos, seen ? seen : run.cell, run.trigger,
                                        [&](const CommandCallback& report) {
                                            if (report.spawned) {
                                                holder.ConsumeObject(id);
                                                SpawnGridObjectCallback(run, report.spawned);
                                            }
                                        });
    } else {
        ErrorReporting::RecordException(
            "Attempting to spawn Null lootObject",
            run.TriggerObjectId() + " attempted to spawn a null lootObject with id \"" + id + "\".");
        // Dropping the entry keeps an unknown id from blocking the front of the list, where it
        // would be met again on each run and the items behind it would stay out of reach.
        holder.remainingLoot.erase(holder.remainingLoot.begin());
    }
}

Ref<GameEntity> SpawnLootCommand::SeenCellNear(const GameEntity& holder, const GridObjectData& object) const {
    const Handle<Camera> camera = cameraService->activeCamera();
    // An empty footprint counts as one cell, as does a single row with at most one entry. A row of
    // two or a second row makes the object larger, and the search is given up.
    const bool isOneCell =
        object.footprintData.size() <= 1 && (object.footprintData.empty() || object.footprintData.front().size() <= 1);
    if (!camera || !isOneCell || !holder.hasGrid() || !holder.grid().pivot) {
        return nullptr;
    }
    const Vector3 home = holder.grid().pivot->position();
    // Candidates are cells of the type the object may stand on that are neither locked nor
    // occupied.
    std::vector<Ref<GameEntity>> free = Lists::Where(
        gridService->GetAllCellsWithTypeId(object.positionOnTypeCells),
        [&](const Ref<GameEntity>& cell) { return !cell->cell().lockCell && !gridService->IsOccupied(cell); });
    // Squared distance gives the same order as distance without a root: a cell 3 and 4 away scores
    // 25 and comes before one 6 straight away, which scores 36.
    std::ranges::sort(free, {}, [&](const Ref<GameEntity>& cell) { return (cell->position() - home).SqrMagnitude(); });
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    const Rect hidden = HUD_Service::DrawnRect(holder, *camera);
    // The list runs from near to far, so the first cell to pass the screen tests is the nearest
    // visible one.
    for (const Ref<GameEntity>& cell : free) {
        const Vector2 at = camera->WorldToScreenPoint(cell->position()).XY();
        if (screen.Contains(at) && !hidden.Contains(at) && !hudService->BadgeOwnerAt(at)) {
            return cell;
        }
    }
    return nullptr;
}

void SpawnLootCommand::SpawnGridObjectCallback(const CommandArguments& run, const Ref<GameEntity>& spawned) {
    // An object no longer enabled when the report arrives is not booked, though the effects still
    // play.
    if (spawned->isEnabled()) {
        gridService->TryTrackChest(spawned);
        BookEquipment(spawned, run.TriggerObjectId());
        BookFigurehead(spawned);
    }
    ExecuteFX(run);
}

void SpawnLootCommand::BookFigurehead(const Ref<GameEntity>& spawned) {
    if (!spawned->hasFigurehead()) {
        return;
    }
    // A figurehead keeps its level in its own component, so it is booked here and not by
    // BookEquipment, and into separate lists of the ship.
    const auto piece =
        GridService::CreateEquipmentData(spawned, spawned->figurehead().level, gridService->LevelIdOf(spawned));
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ship->AvailableFigureheads.push_back(piece);
    ship->NewFigureheads.push_back(piece);
}

void SpawnLootCommand::DestroyLootHolder(const CommandArguments& run) {
    if (run.trigger->isEnabled() && !HoldsLoot(*run.trigger)) {
        // The tasks read the holder's ids, so they are told before it is destroyed.
        UpdateTasks(*run.trigger);
        DestroyTrigger(run);
    }
}

void SpawnLootCommand::UpdateTasks(const GameEntity& holder) {
    TaskEvents::Dispatch(TaskType::LootType, holder.typeId());
    TaskEvents::Dispatch(TaskType::LootObject, holder.objectId());
}

}  // namespace brinehold
