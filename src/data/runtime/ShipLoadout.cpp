/*
 * Brings the ship record in line with what stands on deck and answers questions about what is
 * fitted. The equipment and figurehead refreshes match live entities to owned pieces by id and
 * unique id and make the owned record itself the active one, so the active and available lists
 * share objects. Entities that match nothing are gathered in the loop and removed after it.
 * UpdateShipStats renews the list of parts before it works out the hull's statistics and the
 * crew's size.
 */
#include <algorithm>
#include <cstdint>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/ShipBaseStats.h"
#include "entities/Contexts.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/GridService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"

namespace brinehold {
namespace {

/// Matches the entries of a list that stand for one piece, whatever its level and wherever it lies.
struct SamePiece {
    explicit SamePiece(const RuntimeShipEquipmentData& item) : id(item.Id), uniqueId(item.UniqueId) {}

    // The ids can be read only from an entity with object data; without it the members keep their
    // defaults.
    explicit SamePiece(const GameEntity& entity) {
        if (entity.hasObjectData()) {
            id = entity.objectId();
            uniqueId = entity.uniqueId();
        }
    }

    // Both ids have to match, so another piece with the same id but a different unique id is not
    // mistaken for this one.
    bool operator()(const Ref<RuntimeShipEquipmentData>& entry) const {
        return entry->Id == id && entry->UniqueId == uniqueId;
    }

    std::string id;
    std::uint64_t uniqueId = 0;
};

// A part without a row is still described, only its level is left unset. The order fields are
// likewise filled only for an entity that has an order list.
Ref<RuntimeShipComponentData> DescribePart(const GameEntity& entity, const Ref<OffGridObjectData>& row) {
    const auto part = MakeRef<RuntimeShipComponentData>();
    part->id = entity.objectId();
    part->type = entity.typeId();
    part->uniqueId = entity.uniqueId();
    if (row) {
        part->level = ToText(row->level);
    }
    if (entity.hasOrderList()) {
        const OrderListComponent& orders = entity.orderList();
        // Each order is copied into a record of its own, so later changes to the live orders show
        // up only after another refresh.
        part->orderList = Lists::Select(orders.orderList, [](const Ref<OrderListComponent::Order>& order) {
            return RuntimeOrderData{.id = order->id, .amount = order->amount, .target = order->target};
        });
        part->currentOrderState = orders.currentState;
        part->completionTime = orders.completionTime;
        part->hasPurchased = orders.hasPurchased;
    }
    return part;
}

}  // namespace

// Searches the level named by currentShipLevelId, not currentLevelId. A missing player, a missing
// level and a level without a ship tile all give an empty result.
Ref<RuntimeGridObjectData> RuntimeShipDataService::GetRuntimeShipGridObjectData() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    if (!player) {
        return nullptr;
    }
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(player->currentShipLevelId);
    if (!level) {
        return nullptr;
    }
    return Lists::FindFirst(level->runtimeGridObjects,
                            [](const auto& object) { return object->typeId == Constants::TILE_SHIP_ID; });
}

RuntimeShipDataService::Fittings RuntimeShipDataService::GetShipEquipmentList() {
    return Lists::Select(GetRuntimeShipData()->ActiveEquipments,
                         [](const auto& item) { return std::pair(item->Id, item->Level); });
}

// Holds one entry at most; a list is used so that figurehead and equipment have the same form.
RuntimeShipDataService::Fittings RuntimeShipDataService::GetShipFigureheadList() {
    const Ref<RuntimeShipEquipmentData> figurehead = GetRuntimeShipData()->ActiveFigurehead;
    return figurehead ? Fittings{{figurehead->Id, figurehead->Level}} : Fittings();
}

// The item is dereferenced, so it must not be empty. The same goes for the two checks below.
bool RuntimeShipDataService::IsActiveEquipment(const Ref<RuntimeShipEquipmentData>& item) {
    return Lists::Any(GetRuntimeShipData()->ActiveEquipments, SamePiece(*item));
}

bool RuntimeShipDataService::IsNewEquipment(const Ref<RuntimeShipEquipmentData>& item) {
    return Lists::Any(GetRuntimeShipData()->NewEquipments, SamePiece(*item));
}

bool RuntimeShipDataService::IsNewFigurehead(const Ref<RuntimeShipEquipmentData>& item) {
    return Lists::Any(GetRuntimeShipData()->NewFigureheads, SamePiece(*item));
}

void RuntimeShipDataService::CleanUpNewEquipment() {
    GetRuntimeShipData()->NewEquipments.clear();
}

void RuntimeShipDataService::CleanUpNewFigureheads() {
    GetRuntimeShipData()->NewFigureheads.clear();
}

// Clears the piece from the new and the available figureheads but leaves ActiveFigurehead alone,
// which changes with the next RefreshActiveFigurehead.
void RuntimeShipDataService::CleanUpRemovedFigurehead(const Ref<GameEntity>& entity) {
    if (entity->typeId() != Constants::OBJECT_TYPE_FIGUREHEAD) {
        return;
    }
    Lists::RemoveFirstIf(GetRuntimeShipData()->NewFigureheads, SamePiece(*entity));
    Lists::RemoveFirstIf(GetRuntimeShipData()->AvailableFigureheads, SamePiece(*entity));
}

std::string RuntimeShipDataService::ShipPartObjectIdForType(const std::string& partType) {
    const Ref<RuntimeShipComponentData> part = GetRuntimeShipData()->ShipComponentForType(partType);
    return part ? part->id : "";
}

void RuntimeShipDataService::RefreshActiveEquipment() {
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    // Rebuilt from nothing, so a piece that has left the deck drops out of the list.
    ship->ActiveEquipments.clear();
    // Removal waits until the loop is over, because detaching an entity could change the
    // collection being walked.
    std::vector<Ref<GameEntity>> unowned;
    for (const Ref<GameEntity>& entity : gridService->GetAllEquippedEquipment()) {
        const Ref<RuntimeShipEquipmentData> owned = Lists::FindFirst(ship->AvailableEquipments, SamePiece(*entity));
        if (!owned) {
            ReportUnowned(*entity, "Null on available equipments on RefreshActiveEquipments",
                          "Equipped equipment on the grid, but not on available equipments. ", "EquipmentId: ");
            unowned.push_back(entity);
            continue;
        }
        // This is the owned record and not a copy, so the new location shows in
        // AvailableEquipments too.
        owned->LevelLocatedId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
        ship->ActiveEquipments.push_back(owned);
    }
    RemoveFromDeck(unowned);
    UpdateShipStrength();
}

// Without updateBoosts neither the boosts nor the strength are worked out here, so the caller has
// to see to that.
void RuntimeShipDataService::RefreshActiveFigurehead(bool updateBoosts) {
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    ship->ActiveFigurehead = nullptr;
    std::vector<Ref<GameEntity>> unowned;
    for (const Ref<GameEntity>& entity : gridService->GetEquippedFigurehead()) {
        const Ref<RuntimeShipEquipmentData> owned = Lists::FindFirst(ship->AvailableFigureheads, SamePiece(*entity));
        if (!owned) {
            ReportUnowned(*entity, "Null on available figurehead on RefreshActiveEquipments",
                          "Equipped figurehead on the grid, but not on available equipments. ", "FigureheadId: ");
            unowned.push_back(entity);
        } else if (!ship->ActiveFigurehead) {
            // The first owned figurehead wins. A further owned one is neither made active nor
            // removed from the deck.
            owned->LevelLocatedId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
            ship->ActiveFigurehead = owned;
        }
    }
    RemoveFromDeck(unowned);
    if (updateBoosts) {
        // The type follows from what is on deck now, not from what changed, so each such call with
        // a figurehead up announces its tasks.
        UpdateShipBoosts(ship->ActiveFigurehead ? ShipBoostUpdateType::FigureheadAdded
                                                : ShipBoostUpdateType::FigureheadRemoved);
    }
}

// The message is taken by value because it is extended here. The player record must exist, as both
// level ids are read from it.
void RuntimeShipDataService::ReportUnowned(const GameEntity& entity, const std::string& name, std::string message,
                                           const std::string& idLabel) {
    if (entity.hasObjectData()) {
        message += idLabel + entity.objectId() + ". ";
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    message += Format("LevelId: {0}. ShipLevelId: {1}. ", player->currentLevelId, player->currentShipLevelId);
    ErrorReporting::RecordException(name, message);
}

void RuntimeShipDataService::RemoveFromDeck(const std::vector<Ref<GameEntity>>& entities) {
    for (const Ref<GameEntity>& entity : entities) {
        // Detached first, so that the grid is not left holding a destroyed entity.
        gridService->DeAttach(entity);
        entity->Destroy();
    }
}

void RuntimeShipDataService::RefreshShipComponentData() {
    // An entity must have all three components to count as a part.
    constexpr Matcher Parts = GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::OffGrid, GameMatcher::ShipPart);
    std::vector<Ref<RuntimeShipComponentData>> parts;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Parts)) {
        parts.push_back(DescribePart(*entity, dataProviderSystem->GetOffGridObject(entity->objectId())));
    }
    // The new list is built aside and replaces the old one whole, so parts that are gone disappear
    // with it.
    GetRuntimeShipData()->ShipComponents = std::move(parts);
    UpdateShipStrength();
}

void RuntimeShipDataService::UpdateShipStats(const Ref<LevelDetailsData>& levelDetails) {
    RefreshShipComponentData();
    if (!levelDetails) {
        UpdateShipStrength();
        return;
    }
    // A missing hull row skips the base statistics only; the crew's size is still set below.
    if (const Ref<ZoneObjectStatsData> hull = dataProviderSystem->GetZoneObjectStatsData(levelDetails->zoneObjectId)) {
        SetShipBaseStats(*GetRuntimeShipData(), *hull, GetShipPartHPBonus(), GetShipPartSpeedBonus());
    }
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // Berths add up first and are limited afterwards: 4 from the level, 2 purchased and 1 from the
    // ship's part make 7, and with a maximum of 6 the crew size becomes 6.
    const int berths = levelDetails->increaseCrewSize + crew->purchasedCrewSlots + GetShipPartCrewBonus();
    crew->shipCrewSize = std::min(berths, dataProviderSystem->GetGameConfig()->shipMaxCrewSize);
    // Needed although RefreshShipComponentData has rated the ship already, because the base
    // statistics may have changed since.
    UpdateShipStrength();
}

// Gives 0 when no such part is active, so the bonus can be added without a check. The two methods
// below do the same.
float RuntimeShipDataService::GetShipPartSpeedBonus() {
    const auto sails = dataProviderSystem->CurrentActiveOffGridDataForType(Constants::SHIP_PART_SAILS);
    return sails ? sails->addedBaseSpeed : 0;
}

int RuntimeShipDataService::GetShipPartHPBonus() {
    const auto bowsprit = dataProviderSystem->CurrentActiveOffGridDataForType(Constants::SHIP_PART_BOWSPRIT);
    return bowsprit ? bowsprit->addedBaseHP : 0;
}

int RuntimeShipDataService::GetShipPartCrewBonus() {
    const auto back = dataProviderSystem->CurrentActiveOffGridDataForType(Constants::SHIP_PART_BACK);
    return back ? back->addedCrewSize : 0;
}

}  // namespace brinehold
