/*
 * Rolls a loot table and puts what it can straight into the inventory. Items that are refused are
 * collected and left in one crate at the run's position, or mailed if no crate could be spawned,
 * so a full inventory doesn't lose them.
 */
#include "commands/loot/SpawnLootToInventoryCommand.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/ItemTypeViewHelper.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "data/records/save/Loot.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "island/grid/LostProperty.h"

namespace brinehold {

void SpawnLootToInventoryCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger || !run.trigger->hasView() || !run.trigger->hasGrid() || run.commandData->output.empty()) {
        return;
    }
    const Ref<LootData> table = dataProviderSystem->GetLootData(run.commandData->output);
    if (!table) {
        return;
    }
    RewardService::Items stored;
    std::vector<Loot> rest;
    for (const Loot& item : rewardService->BuildLootFromData(table)) {
        if (itemTypeViewHelper->TryAddItemToInventory(item.objectId, item.amount, run.executePos)) {
            // Adds up, since a roll may list an item twice: 2 and then 3 are tracked as 5.
            stored[item.objectId] += item.amount;
        } else {
            rest.push_back(item);
        }
    }
    AnalyticTracker::TrackUse(run.TriggerObjectId(), CurrentLevelId(), stored);
    // The crate is tried only when something is left over, and mailing only when the crate fails,
    // so the same items don't go out both ways.
    if (!rest.empty() && !TrySpawnCrate(run.executePos, rest)) {
        LostProperty().Mail(rest);
    }
}

bool SpawnLootToInventoryCommand::TrySpawnCrate(Vector3 position, const std::vector<Loot>& contents) {
    const Ref<CommandData> spawn = CommandRecords::SpawnOnGrid(Constants::ORDER_CHANGE_CRATE_ID);
    spawn->vfx = Constants::OBJECT_ID_ITEM_REWARD_VFX;
    Ref<GameEntity> crate;
    // The callback fills a local, so the report has to come before Execute returns. Without a
    // spawned object it stays null, and the caller falls back to mail.
    commandSystem->Execute([&](const CommandCallback& report) { crate = report.spawned; }, spawn, position, nullptr);
    if (crate) {
        // The crate's loot holder is replaced, so it contains exactly the refused items.
        crate->ReplaceLootHolder({.triggerLootId = Constants::ORDER_CHANGE_CRATE_ID, .remainingLoot = contents});
    }
    return static_cast<bool>(crate);
}

}  // namespace brinehold
