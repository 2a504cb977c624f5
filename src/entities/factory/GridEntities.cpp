/*
 * Builds tiles, grid objects and highlights from their data records. A grid object starts with its
 * identity, footprint and optional view; the overload with a level then adds orders, timers,
 * containers, equipment, ship fittings and type components, each only where the record asks for
 * it. `CreateGridObjectExtension` is a separate call that adds physics and HUD to an existing
 * entity. The order matters in places: equipment may replace or remove the order list added before
 * it, and type components may change the view state that the order list set.
 */
#include <algorithm>
#include <array>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/utils/Utils.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/economy/ListOfTypeOrderListData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/TileObjectData.h"
#include "entities/Contexts.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "platform/core/Format.h"

namespace brinehold {
namespace {

using Order = OrderListComponent::Order;
using Amounts = std::vector<std::pair<std::string, int>>;

// Appends without merging, so callers can chain several lists, and an id that occurs in two of
// them becomes two orders.
void AppendOrders(OrderListComponent& list, const Amounts& amounts) {
    for (const auto& [id, target] : amounts) {
        list.orderList.push_back(MakeRef<Order>(id, 0, target));
    }
}

// The list starts without orders, which callers append afterwards. A soft spot to know:
// `hasPurchased` is true at once for an `scCost` of 0, while a cost of 50 leaves it false. `data`
// must not be null.
OrderListComponent EmptyOrderList(const Ref<OrderListData>& data) {
    return {.data = data,
            .completionTime = data->completionTime,
            .currentState = OrderListState::Order,
            .hasPurchased = data->scCost == 0};
}

// Tells whether at least one wanted thing stands on the grid with a view and no cloud. Ids match
// either the object or its type. The amounts are ignored: wanting 3 of a type is met by a single
// one. An empty list gives false.
bool IsAnyOnGrid(const Amounts& wanted) {
    constexpr Matcher Placed = GameMatcher::AllOf(GameMatcher::View, GameMatcher::Grid).NoneOf(GameMatcher::Cloud);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Placed)) {
        const ObjectDataComponent& object = entity->objectData();
        for (const auto& [id, amount] : wanted) {
            if (object.objectId == id || object.typeId == id) {
                return true;
            }
        }
    }
    return false;
}

// `format` takes the id as {0} and the view's presence as {1}, so a pattern ending in "_{0}_{1}"
// for object "x" without a view ends in "_x_False".
void RecordViewRequest(std::string_view format, const std::string& objectId, const GameEntity& entity) {
    ErrorReporting::RecordKey("view_component_requested",
                              Format(format, objectId, entity.hasView() ? "True" : "False"));
}

void AddTimedCommand(GameEntity& entity, const GridObjectData& record) {
    if (record.onTimeoutCommand.empty()) {
        return;
    }
    // Read once, so that the remaining and the full time start out equal whatever the range
    // yields.
    const float time = record.timeout.GetRange();
    // Holds only the countdown and its options; the command itself is stored by `AddCommands`.
    entity.AddTimedCommand({.enabled = !record.disableTimeoutOnAwake,
                            .isTimeScalable = record.isTimeScalable,
                            .remainingTime = time,
                            .maxTime = time,
                            .timeout = record.timeout,
                            .disableOnTimeout = record.disableOnTimeout,
                            .forwardTimeOnTimeout = record.forwardTimeOnTimeout,
                            .disableSkipButton = record.disableSkipButton});
}

void AddFullContainer(GameEntity& entity, const GridObjectData& record) {
    if (!record.containObject.empty()) {
        // The container starts full: a storage of 5 begins with 5 of 5.
        entity.AddObjectContainer({.currentAmount = record.containerStorage,
                                   .containerStorage = record.containerStorage,
                                   .containObject = record.containObject});
    }
}

// Added even when all the commands are empty, unlike the timer and the container.
void AddCommands(GameEntity& entity, const GridObjectData& record) {
    entity.AddCommand({.onDiscoverCommand = record.onDiscoverCommand,
                       .onSpawnCommand = record.onSpawnCommand,
                       .onTapCommand = record.onTapCommand,
                       .onDoubleTapCommand = record.onDoubleTapCommand,
                       .onDestroyCommand = record.onDestroyCommand,
                       .onTimeoutCommand = record.onTimeoutCommand,
                       .onLevelLoadCommand = record.onLevelLoadCommand,
                       .onHarvestCommand = record.onHarvestCommand,
                       .onPremiumUnlockCommand = record.onPremiumUnlockCommand});
}

// At most one branch applies, and a type not named here gets nothing.
void AddTypeComponent(GameEntity& entity, const std::string& typeId) {
    if (typeId == Constants::OBJECT_TYPE_SHIP) {
        entity.SetIsShip(true);
    } else if (typeId == Constants::DEPOT_TYPE_ID || typeId == Constants::BROKEN_DEPOT_TYPE_ID) {
        entity.AddDepot({});
    } else if (typeId == Constants::TRADE_FLEET_TYPE_ID) {
        entity.AddTradeFleet({.state = TradeFleetState::Locked});
        // Runs after `AddOrderList`, so "locked" replaces the "order" or "idle" state set there.
        FactorySteps::SetViewState(entity, "locked");
    } else if (typeId == Constants::BLACK_MARKET_TYPE_ID) {
        entity.AddBlackMarket({.state = BlackMarketState::Locked});
    } else if (typeId == Constants::CREW_FUSION_TYPE_ID) {
        entity.SetIsCrewFusion(true);
    } else if (typeId == Constants::OBJECT_TYPE_DEAD_LAND) {
        entity.AddDeadLand({});
    } else if (typeId == Constants::OBJECT_TYPE_MAILBOX) {
        entity.SetIsMailbox(true);
    } else if (typeId == Constants::OBJECT_TYPE_FLEET) {
        entity.SetIsFleet(true);
    }
}

}  // namespace

Ref<GameEntity> EntityFactory::CreateCell(int row, int column, const std::string& objectId,
                                          const Ref<GameEntity>& occupant) {
    // A missing tile record throws, whereas a missing grid object record is reported and yields
    // null.
    const auto record = FactorySteps::Require(dataProvider->GetTileObjectData(objectId), "tile", objectId);
    const Ref<GameEntity> cell = CreateObject(*record, Utils::GenerateUniqueId(*database), 0);
    cell->AddCell({.row = row,
                   .column = column,
                   .occupant = occupant,
                   .isDirty = true,
                   .TILED_row = row,
                   .TILED_column = column});
    CreateEntityView(cell, TemplatePath(record->viewTemplate));
    FactorySteps::SetViewState(*cell, "idle");
    // Sent last, when the cell already has its position, view and state.
    FactorySteps::Announce(Constants::EVENT_CELL_ENTITY_CREATION, cell);
    return cell;
}

Ref<GameEntity> EntityFactory::CreateGridObject(const std::string& objectId, bool includeView,
                                                const std::optional<FootprintRows>& footprint) {
    // Recorded before the lookup, so the report of a missing record carries the id too.
    ErrorReporting::RecordKey("spawned_grid_object_id", objectId);
    const Ref<GridObjectData> record = dataProvider->GetGridObjectData(objectId);
    if (!record) {
        ErrorReporting::RecordException("GridObjectDataNullException",
                                        "Object id " + objectId + " GridObjectData is missing.");
        return nullptr;
    }

    const Ref<GameEntity> entity = CreateObject(*record, Utils::GenerateUniqueId(*database), 0);
    // A footprint passed in wins over the record's, even when it has no rows; no rows then means a
    // default `Footprint`.
    const FootprintRows& rows = footprint ? *footprint : record->footprintData;
    entity->AddGrid({.footprint = rows.empty() ? Footprint{} : Footprint{rows},
                     .canSwap = record->canSwap,
                     .positionOnTypeCells = record->positionOnTypeCells});
    if (includeView) {
        CreateEntityView(entity, TemplatePath(record->viewTemplate));
        // An entity made without a view is not announced. For the overload with a level, this
        // comes before the orders, commands and other parts are added.
        FactorySteps::Announce(Constants::EVENT_GRID_ENTITY_CREATION, entity);
    }
    return entity;
}

// `level` chooses the order stage and decides whether equipment is evolving. The level stored in
// the object data is the record's own.
Ref<GameEntity> EntityFactory::CreateGridObject(const std::string& objectId, int level, bool includeView,
                                                const std::optional<FootprintRows>& footprint) {
    const Ref<GameEntity> entity = CreateGridObject(objectId, includeView, footprint);
    // The overload above has already reported the missing record.
    if (!entity) {
        return nullptr;
    }

    const Ref<GridObjectData> record = dataProvider->GetGridObjectData(objectId);
    entity->objectData().level = record->level;
    if (record->canDrag) {
        entity->SetIsDraggable(true);
    }
    // Must come before `AddGridEquipment`, which looks at the order list and may replace or remove
    // it.
    if (const Ref<OrderListData> orderList = FindOrderList(record->orderListId)) {
        AddStagedOrderList(*entity, *orderList, level);
    }
    AddTimedCommand(*entity, *record);
    AddFullContainer(*entity, *record);
    AddGridEquipment(*entity, *record, level);
    AddShipFittings(*entity, record);
    if (IsSeedGenerator(record->typeId)) {
        entity->AddSeedGenerator({.Type = record->typeId});
    }
    AddCommands(*entity, *record);
    entity->SetIsMinimapNavigator(IsMinimapNavigator(record->typeId));
    AddTypeComponent(*entity, record->typeId);
    entity->SetIsPersistLevelObject(record->persistInLevel);
    if (const Ref<CloudData> cloud = dataProvider->GetCloudData(objectId)) {
        entity->AddCloud({.data = cloud});
    }
    if (record->sessionVolatile) {
        // Stamps the entity with the session in which it was made.
        entity->AddSessionVolatile({.sessionNumber = gameBackgroundCalculator->SessionIndex});
    }
    GameUtils::SetChestState(record, entity);
    return entity;
}

// `objectId` names the record used for the HUD, while the recorded key uses the entity's own id.
// Throws when that record is missing, before the entity is changed. Returns the same entity.
Ref<GameEntity> EntityFactory::CreateGridObjectExtension(const Ref<GameEntity>& entity, const std::string& objectId) {
    RecordViewRequest("factory_entity_create_grid_object_extension_{0}_{1}", entity->objectId(), *entity);
    const auto record = FactorySteps::Require(dataProvider->GetGridObjectData(objectId), "grid object", objectId);
    FactorySteps::AddRigidbody(*entity);
    AddObjectHUD(*entity, *record);
    FactorySteps::AddColliders(*entity);
    FactorySteps::Announce(Constants::EVENT_GAME_GRID_ENTITY_CREATION, entity);
    return entity;
}

Ref<GameEntity> EntityFactory::CreateHighlight(const std::string& templateId) {
    const Ref<GameEntity> highlight = CreateShownEntity(templateId);
    // Moves the HUD pivot to the entity's own transform, whatever pivot the view came with.
    highlight->view().HUDPivot = highlight->transform();
    highlight->SetIsHighlight(true);
    return highlight;
}

bool EntityFactory::IsSeedGenerator(const std::string& typeId) {
    constexpr std::array<std::string_view, 6> SeedGenerators = {
        Constants::WOOD_SEED_GENERATOR_TYPE_ID,  Constants::ROPE_SEED_GENERATOR_TYPE_ID,
        Constants::CLOTH_SEED_GENERATOR_TYPE_ID, Constants::IRON_SEED_GENERATOR_TYPE_ID,
        Constants::WHEAT_SEED_GENERATOR_TYPE_ID, Constants::SALT_SEED_GENERATOR_TYPE_ID};
    return std::ranges::find(SeedGenerators, typeId) != SeedGenerators.end();
}

bool EntityFactory::IsShipExtension(const Ref<GridObjectData>& record) {
    // Either bonus is enough. Acceleration is not asked about; it is only copied along with the
    // other two.
    return record->shipHpExtension > 0 || record->shipSpeedExtension > 0;
}

// An empty id means that the object has no orders and passes silently. An id without a row is
// reported, and the caller gets null in both cases.
Ref<OrderListData> EntityFactory::FindOrderList(const std::string& orderListId) {
    if (orderListId.empty()) {
        return nullptr;
    }
    const Ref<OrderListData> data = dataProvider->GetOrderListData(orderListId);
    if (!data) {
        ReportMissingRow("order list", orderListId);
    }
    return data;
}

void EntityFactory::AddOrderList(GameEntity& entity, const Ref<OrderListData>& data) {
    entity.AddOrderList(EmptyOrderList(data));
    AppendOrders(entity.orderList(), data->objectOrderList);
    AppendOrders(entity.orderList(), data->typeOrderList);

    // These two kinds hang other things on named pivots, which entering a state would hide.
    const std::string typeId = entity.typeId();
    if (entity.hasView() && typeId != Constants::OBJECT_TYPE_SHIP && typeId != Constants::OBJECT_TYPE_DEAD_LAND) {
        // Only the type orders decide the state; object orders and the ingredients of a stage do
        // not count.
        FactorySteps::SetViewState(entity, IsAnyOnGrid(data->typeOrderList) ? "order" : "idle");
    }
}

// Picks the first stage, in list order, whose threshold is not below `level`. With thresholds 3, 6
// and 10, level 5 passes over 3 and takes 6, while level 11 finds none and keeps the shared costs.
// The list must therefore run from low to high for the nearest stage to win.
void EntityFactory::AddStagedOrderList(GameEntity& entity, const OrderListData& shared, int level) {
    // A copy, because the stage's values are written into it and the shared record must keep its
    // own.
    const Ref<OrderListData> own = MakeRef<OrderListData>(shared);
    for (const std::string& stageId : shared.listOfTypeOrderList) {
        const Ref<ListOfTypeOrderListData> stage = dataProvider->GetListOfTypeOrderListData(stageId);
        // A stage without a row is passed over like one that the level has outgrown.
        if (!stage || stage->levelThreshold < level) {
            continue;
        }
        own->scCost = stage->scCost;
        own->hcCost = stage->hcCost;
        own->completionTime = stage->completionTime;
        own->onOrderCompleteCommand = stage->onCompleteCommand;
        // Comes after the costs are set, since `EmptyOrderList` copies the completion time and
        // derives `hasPurchased` from `scCost`.
        AddOrderList(entity, own);
        // The stage's ingredients follow the base orders rather than replace them.
        AppendOrders(entity.orderList(), stage->ingredients);
        return;
    }
    AddOrderList(entity, own);
}

void EntityFactory::AddGridEquipment(GameEntity& entity, const GridObjectData& record, int level) {
    const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(record.objectId);
    if (!equipment) {
        return;
    }
    // Written before the icon is shown, so a report raised in there tells whether the view
    // existed.
    RecordViewRequest("factory_entity_create_blank_grid_object_{0}_{1}", record.objectId, entity);
    ShowIcon(entity, record.icon);
    // With a `maxLevel` of 5, level 4 is not evolving and level 5 is.
    const bool isEvolving = level >= equipment->maxLevel;
    entity.AddGridEquipment({.EquipmentId = record.objectId, .Level = level, .IsEvolving = isEvolving});
    // Below the top level the usual orders stay. An object that had no order list does not gain
    // one by evolving.
    if (!isEvolving || !entity.hasOrderList()) {
        return;
    }

    const Ref<OrderListData> evolution = dataProvider->GetOrderListData(equipment->evolutionTypeOrder);
    if (!evolution || evolution->typeOrderList.empty()) {
        // At the top level with nothing to evolve into, no orders may remain.
        entity.RemoveOrderList();
        return;
    }
    // Evolving drops the former orders altogether; only the evolution's type orders are asked for,
    // and its object orders are not read.
    entity.ReplaceOrderList(EmptyOrderList(evolution));
    AppendOrders(entity.orderList(), evolution->typeOrderList);
}

// The three checks are independent, so one object can get several of these components. A
// regeneration of 0 adds none.
void EntityFactory::AddShipFittings(GameEntity& entity, const Ref<GridObjectData>& record) {
    if (const Ref<FigureheadData> figurehead = dataProvider->GetFigureheadData(record->objectId)) {
        entity.AddFigurehead({.id = figurehead->id,
                              .type = figurehead->specialty,
                              .level = figurehead->level,
                              .bonusDamage = figurehead->bonusDamage,
                              .bonusResistance = figurehead->bonusResistance,
                              .shipSprite = figurehead->shipSprite});
    }
    if (record->hpPerSecond > 0) {
        entity.AddHpRegeneration({.hpPerSecond = record->hpPerSecond});
    }
    if (IsShipExtension(record)) {
        entity.AddShipExtension({.shipHpExtension = record->shipHpExtension,
                                 .shipSpeedExtension = record->shipSpeedExtension,
                                 .shipAccelerationExtension = record->shipAccelerationExtension});
    }
}

}  // namespace brinehold
