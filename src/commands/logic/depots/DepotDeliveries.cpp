/*
 * Turns the raw resources of claimed islands into shipments, and the shipments into one crate of
 * loot. A delivery exists in two forms: on the loaded level it works on entities and runs
 * commands, while for an island held as a record it edits the saved objects directly. Both forms
 * ask NextDelivery for the due time, append loot to the depot, add the tax and restart the clock.
 * CollectShipment gathers what GetAllShipmentsDepots finds, merges it by kind, empties the depots
 * and spawns the crate. A shipment still waiting holds back the next timed delivery.
 */
#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/crew/ICrewLogic.h"
#include "commands/logic/depots/DepotLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/DepotData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/Contexts.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/GridService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

// Null if the island has no depot. Of several, the one latest in the list wins.
Ref<RuntimeGridObjectData> LastDepotOf(const RuntimeLevelData& island) {
    Ref<RuntimeGridObjectData> depot;
    for (const Ref<RuntimeGridObjectData>& object : island.runtimeGridObjects) {
        if (object->typeId == Constants::DEPOT_TYPE_ID) {
            depot = object;
        }
    }
    return depot;
}

// The result is a list of its own, so a harvest can destroy entities while Deliver walks through
// it. An entry may therefore be dead by the time it is reached.
std::vector<Ref<GameEntity>> RawResourcesOfLoadedLevel() {
    return Lists::Where(Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::ObjectData)),
                        [](const Ref<GameEntity>& entity) { return GameUtils::IsRawResource(entity->typeId()); });
}

}  // namespace

// Writes to lastDeliveryTime when it is still the minimum value, so even a mere query can start
// the clock. Each star of the crew takes StarLevelReduceTime seconds off the base time: with a
// base of 3600, a reduction of 60 and members of 2 and 3 stars, the delivery is due after 3600 -
// 300 = 3300 seconds.
DateTime DepotLogic::NextDelivery(int level, const Crew& crew, DateTime& lastDeliveryTime) {
    if (lastDeliveryTime == DateTime::MinValue()) {
        lastDeliveryTime = Now();
    }
    const Ref<DepotData> data = DataOfLevel(level);
    const float secondsSaved = Lists::Sum(crew, [&](const auto& member) {
        return gameLogic.CrewDataProvider().GetInfo(member).StarLevel * static_cast<float>(data->StarLevelReduceTime);
    });
    return lastDeliveryTime.AddSeconds(static_cast<float>(data->BaseDeliveryTime) - secondsSaved);
}

// The storage of a resource is an order value, not a count. It is broken up into objects of the
// contained kind, and each becomes an entry of amount 1 that keeps the resource's id as its
// lootId.
void DepotLogic::AddShipment(std::vector<Loot>& shipment, const GridObjectData& rawData) {
    const Ref<GridObjectData> contained = gameLogic.GetGridObjectData(rawData.containObject);
    for (const std::string& objectId :
         gameLogic.GetObjectIdsWithOrderValue(contained->typeId, rawData.containerStorage)) {
        shipment.push_back({.lootId = rawData.objectId, .objectId = objectId, .amount = 1});
    }
}

Loot DepotLogic::TaxOf(const std::string& depotId, int level) {
    return {.lootId = depotId, .objectId = Constants::TYPE_SC, .amount = DataOfLevel(level)->taxGold};
}

DepotDeliveryInfo DepotLogic::GetDepotDeliveryInfo(const Ref<GameEntity>& depot) {
    // Comes first, so that the due time below counts from a delivery made just now. With no crew
    // or with a shipment waiting nothing is delivered, and the date returned may already have
    // passed.
    DeliverIfDue(depot);
    const DateTime due =
        NextDelivery(depot->objectData().level, depot->depot().CrewMembers, depot->depot().LastDeliveryTime);
    return {.DeliveryDateTime = due,
            .SkipCost = GameUtils::ConvertToHardCurrency(gameLogic.GameConfig(), due - Now(), 1)};
}

void DepotLogic::SkipHarvest(const Ref<GameEntity>& depotEntity) {
    // The delivery may have fallen due while the player was confirming the price.
    if (DeliverIfDue(depotEntity)) {
        return;
    }
    // The cost has to be read before Deliver, which sets the clock to now: afterwards it would be
    // the price of a whole new interval. Spending comes last because it saves the game, and the
    // save should hold the goods that were paid for.
    const int cost = GetDepotDeliveryInfo(depotEntity).SkipCost;
    Deliver(depotEntity);
    runtimeCurrencyDataService->SpendHC(cost);
}

bool DepotLogic::DeliverIfDue(const Ref<GameEntity>& depot) {
    const int level = depot->objectData().level;
    DepotComponent& component = depot->depot();
    // Computed ahead of the tests, so the clock of a new depot starts even when this returns
    // false.
    const DateTime due = NextDelivery(level, component.CrewMembers, component.LastDeliveryTime);
    if (level <= 0 || component.CrewMembers.empty() || !component.Shipment.empty() || Now() <= due) {
        return false;
    }
    Deliver(depot);
    return true;
}

// Checks neither crew nor due time, which is up to the callers, and appends to whatever the
// shipment holds. The clock restarts from now and not from the due time, so a depot that is five
// intervals late delivers once and then waits a full interval.
void DepotLogic::Deliver(const Ref<GameEntity>& depot) {
    for (const Ref<GameEntity>& resource : RawResourcesOfLoadedLevel()) {
        // Harvesting runs commands, which may have destroyed a later resource.
        const Ref<GridObjectData> rawData =
            resource->hasObjectData() ? gameLogic.GetGridObjectData(resource->objectId()) : nullptr;
        if (rawData) {
            AddShipment(depot->depot().Shipment, *rawData);
            HarvestRaw(resource);
        }
    }
    depot->depot().Shipment.push_back(TaxOf(depot->objectId(), depot->objectData().level));
    depot->depot().LastDeliveryTime = Now();
}

// The pivot and the destroy command are read while the entity is still attached and alive. It is
// detached before the command runs, so that it has given up its cell by the time the command acts
// there, and it is destroyed last.
void DepotLogic::HarvestRaw(const Ref<GameEntity>& entity) {
    // A resource that the player is dragging stands on no cell.
    const Ref<GameEntity> pivot = entity->grid().pivot;
    const Ref<GameEntity> cell =
        pivot ? pivot : gameLogic.GridService().GetClosestCell(entity->position(), /*empty=*/true);
    const std::string leaveStump = entity->hasCommand() ? entity->command().onDestroyCommand : "";
    gameLogic.GridService().DeAttach(entity);
    gameLogic.CommandSystem().Execute({}, leaveStump, cell, nullptr);
    entity->Destroy();
}

// More than a query: islands whose delivery is due are harvested in their records on the way.
// Nothing is saved here; CollectShipment saves the islands it empties. Invaded islands, and those
// without a record or a depot, are passed over.
std::vector<ShipmentDepot> DepotLogic::GetAllShipmentsDepots() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    std::vector<ShipmentDepot> waiting;
    for (const std::string& levelId : progression->claimedIslands) {
        if (player->tribesInvadedIslands.contains(levelId)) {
            continue;
        }
        const Ref<RuntimeLevelData> island = runtimeLevelDataService->GetRuntimeLevelData(levelId);
        const Ref<RuntimeGridObjectData> depot = island ? LastDepotOf(*island) : nullptr;
        if (!depot) {
            continue;
        }
        // A saved level above the maximum is lowered in the record itself, before the delivery
        // looks up the data of that level.
        depot->level = std::min(depot->level, MaxLevel());
        DeliverIfDue(*depot, *island);
        if (!depot->shipment.empty()) {
            waiting.push_back({.depot = depot, .levelId = levelId, .level = island});
        }
    }
    return waiting;
}

void DepotLogic::DeliverIfDue(RuntimeGridObjectData& depot, RuntimeLevelData& island) {
    const DateTime due = NextDelivery(depot.level, depot.crewMembers, depot.lastDeliveryTime);
    if (depot.crewMembers.empty() || !depot.shipment.empty() || Now() <= due) {
        return;
    }

    // No timers are counted down in the record, so regrowth is worked out from the time since the
    // island's date.
    const double elapsed = (Now() - island.date).TotalSeconds();
    // Walks a copy of the list, as HarvestRaw may remove the object from the original, which would
    // invalidate the loop's iterators. An object that is harvested here changes its type in place
    // but is not visited again, so it cannot be counted twice.
    for (const Ref<RuntimeGridObjectData>& object : std::vector(island.runtimeGridObjects)) {
        if (GameUtils::IsRawResource(object->typeId)) {
            AddShipment(depot.shipment, *gameLogic.GetGridObjectData(object->id));
            HarvestRaw(object, island);
        } else if (GameUtils::IsRawHarvestedResource(object->typeId) && object->remainingTime <= elapsed) {
            // A harvested resource whose time has run out counts as regrown and is harvested again
            // at once. With 600 seconds remaining and 900 elapsed it yields its raw form's loot
            // and starts over at maxTime; with 300 elapsed it is left as it is.
            AddShipment(depot.shipment, *GetRawResourceData(object->id));
            object->remainingTime = object->maxTime;
        }
    }
    depot.shipment.push_back(TaxOf(depot.id, depot.level));
    depot.lastDeliveryTime = Now();
}

// Does to the record what the destroy command does to an entity. Without such a command the object
// disappears; otherwise the same record becomes the harvested object, keeping its place in the
// list, and its regrowth timer starts.
void DepotLogic::HarvestRaw(const Ref<RuntimeGridObjectData>& object, RuntimeLevelData& island) {
    const std::string leaveStump = gameLogic.GetGridObjectData(object->id)->onDestroyCommand;
    if (leaveStump.empty()) {
        Lists::RemoveFirst(island.runtimeGridObjects, object);
        return;
    }
    const std::string outputs = gameLogic.DataProviderSystem().GetCommandData(leaveStump)->output;
    // The output may list several ids separated by commas, and the first is taken: "a,b" gives
    // "a". Without a comma, find returns npos and substr keeps the whole text.
    const Ref<GridObjectData> harvested = gameLogic.GetGridObjectData(outputs.substr(0, outputs.find(',')));
    object->id = harvested->objectId;
    object->typeId = harvested->typeId;
    object->timedCommEnabled = true;
    object->remainingTime = harvested->timeout.min;
    object->maxTime = harvested->timeout.min;
}

// Follows the timeout command of the harvested object. Its output is used whole as an id, so it
// has to name a single object, unlike the list that HarvestRaw accepts.
Ref<GridObjectData> DepotLogic::GetRawResourceData(const std::string& objectId) {
    const std::string regrow = gameLogic.GetGridObjectData(objectId)->onTimeoutCommand;
    return gameLogic.GetGridObjectData(gameLogic.DataProviderSystem().GetCommandData(regrow)->output);
}

void DepotLogic::CollectShipment() {
    const Ref<GridObjectData> crate = gameLogic.GetGridObjectData(Constants::DEPOT_CRATE_OBJECT_ID);
    // Tested before any shipment is touched, because the loot leaves the depots before the crate
    // is spawned.
    if (!gameLogic.GridService().HasFreeSpace(crate->positionOnTypeCells, crate->footprintData)) {
        LogWrapper::Error("No free space to spawn the crate");
        return;
    }

    // This may make deliveries that are due, and their loot goes into the same crate.
    const std::vector<ShipmentDepot> depots = GetAllShipmentsDepots();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    std::vector<Loot> loot =
        Lists::Select(player->shipmentItems, [](const std::string& id) { return Loot{.objectId = id, .amount = 1}; });
    for (const ShipmentDepot& source : depots) {
        Lists::AddRange(loot, source.depot->shipment);
    }
    // This throws on an unknown object, so nothing is emptied before it.
    loot = Consolidate(loot);

    player->shipmentItems.clear();
    for (const ShipmentDepot& source : depots) {
        source.depot->shipment.clear();
        // The next interval runs from the collection, not from the delivery, so the time a
        // shipment lay waiting earns nothing.
        source.depot->lastDeliveryTime = Now();
        runtimeLevelDataService->SaveRuntimeLevelData(source.levelId, source.level);
    }
    SpawnCrate(loot);
}

// Adds up the worth of each kind and splits the total again, so small objects from different
// depots can merge into larger ones. Entries of one kind worth 1, 1 and 2 become objects for an
// order value of 4. Gold has no levels and is simply added: 100 and 150 give one entry of 250. The
// lootId of the source is lost, as each result carries its own id.
std::vector<Loot> DepotLogic::Consolidate(const std::vector<Loot>& loot) {
    OrderedMap<std::string, int> worthByKind;
    for (const Loot& entry : loot) {
        if (entry.objectId == Constants::TYPE_SC) {
            worthByKind[Constants::TYPE_SC] += entry.amount;
        } else {
            const Ref<GridObjectData> object = gameLogic.GetGridObjectData(entry.objectId);
            worthByKind[object->typeId] += GameUtils::LevelToOrderValue(object->level) * entry.amount;
        }
    }

    std::vector<Loot> consolidated;
    for (const auto& [kind, worth] : worthByKind) {
        if (kind == Constants::TYPE_SC) {
            consolidated.push_back({.lootId = kind, .objectId = kind, .amount = worth});
            continue;
        }
        for (const std::string& objectId : gameLogic.GetObjectIdsWithOrderValue(kind, worth)) {
            consolidated.push_back({.lootId = objectId, .objectId = objectId, .amount = 1});
        }
    }
    return consolidated;
}

void DepotLogic::SpawnCrate(const std::vector<Loot>& loot) {
    // Holds its own copy of the loot, so it does not depend on the caller's list if it runs after
    // this method has returned. The flush belongs in here because the crate has its contents only
    // after ReplaceLootHolder.
    const auto fill = [this, loot](const CommandCallback& result) {
        result.spawned->ReplaceLootHolder({.triggerLootId = Constants::DEPOT_CRATE_OBJECT_ID, .remainingLoot = loot});
        AnalyticTracker::TrackDepots("spawn", Constants::DEPOT_CRATE_OBJECT_ID, 0, 0, "", "");
        databaseService->Flush(/*saveToCloud=*/true);
    };
    const Vector3 landing = gameLogic.GameConfig()->shipmentPosition;
    gameLogic.CommandSystem().Execute(fill, CommandRecords::SpawnOnGrid(Constants::DEPOT_CRATE_OBJECT_ID), landing,
                                      nullptr);
}

}  // namespace brinehold
