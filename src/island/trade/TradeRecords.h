#pragma once

#include <string_view>
#include <vector>

#include "entities/components/BuildingComponents.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
class RuntimeLevelDataService;
struct RuntimeActiveBlackMarketItemData;
struct RuntimeGridObjectData;
struct RuntimeOrderSlotData;

/// The trade fleet and the black market go on working while the player is away, so each has two forms: a component
/// while the home island is loaded, and a part of the island's record otherwise. These lead from one to the other.
namespace TradeRecords {

using Slots = std::vector<Ref<TradeFleetComponent::OrderSlot>>;
using MarketItems = std::vector<Ref<BlackMarketComponent::BlackMarketItem>>;

std::vector<RuntimeOrderSlotData> Saved(const Slots& slots);
void WriteTradeFleet(const TradeFleetComponent& fleet, RuntimeGridObjectData& record);
TradeFleetComponent ReadTradeFleet(const RuntimeGridObjectData& record);

std::vector<RuntimeActiveBlackMarketItemData> Saved(const MarketItems& items);
void WriteBlackMarket(const BlackMarketComponent& market, RuntimeGridObjectData& record);
BlackMarketComponent ReadBlackMarket(const RuntimeGridObjectData& record);
/// Shows the one of the tent's three looks that goes with its state.
void ShowMarketState(const GameEntity& market);

/// The first object of that type in the home island's record. None before the first visit.
Ref<RuntimeGridObjectData> FindInCamp(RuntimeLevelDataService& levels, std::string_view typeId);
/// Has the next save write the home island's record, which was changed in place.
void StoreCamp(RuntimeLevelDataService& levels);

}  // namespace TradeRecords

}  // namespace brinehold
