#include "commands/loot/SpawnLootCommand.h"

#include <string>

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
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "island/grid/GridService.h"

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
    if (!HoldsLoot(*run.trigger)) {
        DestroyLootHolder(run);
        return;
    }
    AnnounceOpening(*run.trigger);
    const Loot item = run.trigger->lootHolder().remainingLoot.front();
    TaskEvents::Dispatch(TaskType::HaveObject, item.objectId);
    HandOut(run, item);
    DestroyLootHolder(run);
    run.Report(true);
}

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
        holder.ConsumeObject(id);
        rewardService->RewardCrew(pirate, run.executePos, "hire", "chest");
        ExecuteFX(run);
    } else if (itemTypeViewHelper->TryAddItemToInventory(id, item.amount, run.executePos)) {
        holder.ConsumeObject(id, item.amount);
        ExecuteFX(run);
    } else if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(id)) {
        rewardService->RewardGridObject(object, run.executePos, run.cell, run.trigger,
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
        holder.remainingLoot.erase(holder.remainingLoot.begin());
    }
}

void SpawnLootCommand::SpawnGridObjectCallback(const CommandArguments& run, const Ref<GameEntity>& spawned) {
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
    const auto piece =
        GridService::CreateEquipmentData(spawned, spawned->figurehead().level, gridService->LevelIdOf(spawned));
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ship->AvailableFigureheads.push_back(piece);
    ship->NewFigureheads.push_back(piece);
}

void SpawnLootCommand::DestroyLootHolder(const CommandArguments& run) {
    if (run.trigger->isEnabled() && !HoldsLoot(*run.trigger)) {
        UpdateTasks(*run.trigger);
        DestroyTrigger(run);
    }
}

void SpawnLootCommand::UpdateTasks(const GameEntity& holder) {
    TaskEvents::Dispatch(TaskType::LootType, holder.typeId());
    TaskEvents::Dispatch(TaskType::LootObject, holder.objectId());
}

}  // namespace brinehold
