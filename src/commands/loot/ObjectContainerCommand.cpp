/*
 * Changes the stock of a container: a positive count fills it, any other count releases from it.
 * The contained id names either a grid object, which is stored or placed directly, or a loot
 * table, whose roll is multiplied by the amount released. Stock is taken out before anything is
 * handed over, and grid objects that found no place are put back afterwards. A completed release
 * then goes through one shared ending that tracks it, notifies listeners and may destroy the
 * emptied container.
 */
#include "commands/loot/ObjectContainerCommand.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/rewards/LootRoom.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "commands/utilities/ItemTypeViewHelper.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "platform/core/Variant.h"
#include "ui/terms/General.h"

namespace brinehold {

void ObjectContainerCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity>& trigger = run.trigger;
    if (!trigger || !trigger->hasObjectContainer() || trigger->objectContainer().containObject.empty()) {
        return;
    }
    if (run.commandData->count <= 0) {
        // Copied rather than referenced, because the release can cost the trigger its container
        // component while the id is still in use.
        const std::string contained = trigger->objectContainer().containObject;
        ReleaseContainedObject(run, contained);
    } else if (trigger->objectContainer().Add(run.commandData->count)) {
        // Feedback and the event follow only when Add reports success.
        PlayEffectAndSound(run, trigger);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_CONTAINER_AMOUNT_ADDED, trigger);
    }
    // Runs after filling and releasing alike, including a release that gave nothing out, so the
    // timed command is updated from the stock as it now stands.
    GridService::UpdateObjectContainersTimedCommand(trigger);
}

void ObjectContainerCommand::ExecuteTailCommand(const CommandArguments& run) {
    // The run is passed on with an empty callback in place of the caller's.
    ChainAndNotify(run.With({}));
}

void ObjectContainerCommand::ReleaseContainedObject(const CommandArguments& run, const std::string& objectId) {
    ObjectContainerComponent& container = run.trigger->objectContainer();
    if (container.IsEmpty()) {
        return;
    }
    // The count is negative or 0 here, so it is negated and capped by the stock. With 5 in stock,
    // -3 releases 3, -10 releases 5 and 0 releases 0.
    const int amount = std::min(container.currentAmount, -run.commandData->count);
    // Grid objects are looked up first, so an id known both as an object and as a loot table is
    // treated as the object.
    if (dataProviderSystem->GetGridObjectData(objectId)) {
        // Taken out first, so that a save on the way never holds the objects twice.
        container.Remove(-amount);
        const int released = SpawnObject(run, objectId, amount);
        // Spawning may have removed the component, so it is checked again before the reference is
        // used. If 3 were taken out and 2 placed, 1 goes back.
        if (run.trigger->hasObjectContainer()) {
            container.currentAmount += amount - released;
        }
        // When objects were wanted but none found a place, the ending is skipped, and with it the
        // tracking and the removal event. A count of 0 still gets the ending.
        if (released > 0 || amount == 0) {
            FinishRelease(run, released, {{objectId, released}});
        }
    } else if (const std::optional<std::vector<Loot>> loot = LootToRelease(run, objectId, amount)) {
        // The loot is settled before this point, so an unknown table or a lack of room leaves the
        // stock untouched.
        container.Remove(-amount);
        Rewards rewards;
        SpawnLoot(run, *loot, amount, rewards);
        FinishRelease(run, amount, rewards);
    }
}

std::optional<std::vector<Loot>> ObjectContainerCommand::LootToRelease(const CommandArguments& run,
                                                                       const std::string& lootId, int amount) {
    // Loot already rolled and carried in the payload is used as it is, with neither a new roll nor
    // the room check below.
    if (const Variant* rolled = run.commandData->payload.TryGet(Constants::COMMAND_OBJECT_CONTAINER)) {
        return rolled->As<std::vector<Loot>>();
    }
    const Ref<LootData> table = dataProviderSystem->GetLootData(lootId);
    if (!table) {
        ErrorReporting::RecordException(
            "InvalidObjectIdException",
            "The object id " + lootId + " does not correspond to a grid object or a loot table id.");
        return std::nullopt;
    }
    std::vector<Loot> loot = rewardService->BuildLootFromData(table);
    // The check covers the roll for the whole amount, before any of it is handed out. On failure
    // the player sees a text over the container and the roll is dropped.
    if (!HasRoomForLoot(loot, amount, *dataProviderSystem, *gridService)) {
        factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::NoSpace(), run.trigger->position());
        return std::nullopt;
    }
    return loot;
}

// Tries the inventory first, which takes the full amount or leaves all of it to the grid. On the
// grid a nested spawn command does the work, and its reports are counted to find how many objects
// really appeared.
int ObjectContainerCommand::SpawnObject(const CommandArguments& run, const std::string& objectId, int amount) {
    int released = 0;
    if (itemTypeViewHelper->TryAddItemToInventory(objectId, amount, run.executePos)) {
        released = amount;
        ExecuteFX(run);
    } else {
        // Adds to a local by reference, so the reports have to arrive before RunNested returns. A
        // report without a spawned object adds nothing: for an amount of 3, two reports with
        // objects give 2. Each one is also forwarded to the outer caller.
        const auto passOn = [&](const CommandCallback& report) {
            released += report.spawned ? 1 : 0;
            run.Report(report.completed, report.spawned);
            ExecuteFX(run);
        };
        RunNested({.type = Constants::COMMAND_SPAWN_ON_GRID,
                   .output = objectId,
                   .count = amount,
                   .vfx = run.commandData->vfx,
                   .audioId = run.commandData->audioId},
                  run.With(passOn));
    }
    const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(objectId);
    // Seeds are left out of the harvest figures. For other types the number released counts, not
    // the number asked for.
    if (object && !GameUtils::IsTypeSeed(object->typeId)) {
        UpdateHarvestedTypeAnalytics(object->typeId, released);
    }
    return released;
}

void ObjectContainerCommand::SpawnLoot(const CommandArguments& run, const std::vector<Loot>& lootItems, int amount,
                                       Rewards& rewards) {
    for (const Loot& item : lootItems) {
        // A roll describes one unit of stock: an item of 2 with 3 units released gives 6.
        const int total = item.amount * amount;
        if (TryRewardCurrency(run, item.objectId, total, "spawn_contained_object")) {
            ExecuteFX(run);
        } else if (const Ref<CrewMemberData> pirate = FindCrewReward(item.objectId)) {
            // RewardCrew takes no amount, so it is called once for each pirate.
            for (int hired = 0; hired < total; ++hired) {
                rewardService->RewardCrew(pirate, run.executePos, "hire", run.TriggerObjectId());
            }
            ExecuteFX(run);
        } else {
            SpawnObject(run, item.objectId, total);
        }
        rewards[item.objectId] += item.amount;
    }
}

void ObjectContainerCommand::FinishRelease(const CommandArguments& run, int amount, const Rewards& rewards) {
    const Ref<GameEntity>& trigger = run.trigger;
    // A trigger that is no longer enabled gets none of the steps below.
    if (!trigger->isEnabled()) {
        return;
    }
    AnalyticTracker::TrackUse(trigger->objectId(), CurrentLevelId(), rewards);
    if (trigger->typeId() == Constants::OBJECT_TYPE_RESOURCE_GENERATOR) {
        TrackGenerator(*trigger, amount);
    }
    PlayEffectAndSound(run, trigger);
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_CONTAINER_AMOUNT_REMOVED, trigger);
    // The event above goes out before this, while the container has not yet been destroyed here.
    // The component is tested again because listeners have run in between. The destroy command
    // works on the container's own cell, or on the run's cell when the trigger has no grid.
    if (trigger->hasObjectContainer() && trigger->objectContainer().IsEmpty()) {
        TryExecuteDestroyCommand(run.On(trigger->hasGrid() ? trigger->grid().pivot : run.cell));
    }
    // Tested only now, after the destroy command had its chance to take the view away.
    if (trigger->hasView()) {
        GameUtils::Flash2D(trigger, 0.5f);
    }
}

void ObjectContainerCommand::TrackGenerator(const GameEntity& generator, int collected) {
    const ObjectContainerComponent& container = generator.objectContainer();
    // The contained id may be that of a loot table, for which there is no grid object; the product
    // type is then reported as empty text.
    const Ref<GridObjectData> product = dataProviderSystem->GetGridObjectData(container.containObject);
    // The refill amount is the count of the command that runs on timeout, or 0 when the generator
    // has no such command.
    const Ref<CommandData> refill =
        generator.hasCommand() ? dataProviderSystem->GetCommandData(generator.command().onTimeoutCommand) : nullptr;
    AnalyticTracker::TrackResourceGenerator(product ? product->typeId : "", generator.objectData().level,
                                            refill ? refill->count : 0, container.containerStorage, collected);
}

// Adds to running totals shared through AnalyticTracker. Types not listed here are ignored, so a
// new resource needs its own branch and counter.
void ObjectContainerCommand::UpdateHarvestedTypeAnalytics(const std::string& objectTypeId, int amount) {
    if (objectTypeId == Constants::WOOD_RESOURCE_TYPE_ID) {
        AnalyticTracker::Counters().harvest.WoodHarvested += amount;
    } else if (objectTypeId == Constants::ROPE_RESOURCE_TYPE_ID) {
        AnalyticTracker::Counters().harvest.RopeHarvested += amount;
    } else if (objectTypeId == Constants::CLOTH_RESOURCE_TYPE_ID) {
        AnalyticTracker::Counters().harvest.ClothHarvested += amount;
    } else if (objectTypeId == Constants::IRON_RESOURCE_TYPE_ID) {
        AnalyticTracker::Counters().harvest.IronHarvested += amount;
    } else if (objectTypeId == Constants::SALT_RESOURCE_TYPE_ID) {
        AnalyticTracker::Counters().harvest.SaltHarvested += amount;
    } else if (objectTypeId == Constants::WHEAT_RESOURCE_TYPE_ID) {
        AnalyticTracker::Counters().harvest.WheatHarvested += amount;
    }
}

}  // namespace brinehold
