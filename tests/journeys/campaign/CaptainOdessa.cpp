#include <vector>

#include <fmt/format.h>

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/TribeData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/trade/BlackMarketSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

constexpr char Port[] = "camp_island_level";
constexpr char Pier[] = "trade_fleet_0";

}  // namespace

bool Captain::LoadTheMerchantShips() {
    if (Here() != Port) {
        return LandOn(Port);
    }
    const auto piers = OnGrid(Pier);
    if (piers.empty()) {
        return false;
    }
    const Ref<GameEntity> pier = piers.front();
    if (!player.Sees("trade_fleet_hud/Container")) {
        LookAt(pier);
        Tap(pier);
        player.Wait(1);
        return true;
    }
    // Every hold full and paid for: the ships sail, and leave their crate on the pier.
    if (player.Sees("trade_fleet_hud/completeOrderButton")) {
        player.Tap("trade_fleet_hud/completeOrderButton");
        player.Wait(1);
        return true;
    }
    // Away on a voyage, or not yet in: the captain waits on the jetty.
    if (!player.Sees("trade_fleet_hud/activeContainer")) {
        player.Wait(5);
        return true;
    }
    auto& fleets = Get<TradeFleetSystem>();
    const auto& slots = pier->tradeFleet().orderSlots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const std::string fill = fmt::format(
            "trade_fleet_hud/orderRootContainer/trade_fleet_order_component[{}]/completeOrderItemButton", index);
        // A hold's button shows once its goods are in; until then the next hold is looked at.
        if (!slots[index]->rewarded && fleets.CanFillSlot(slots[index]->id) && player.Sees(fill)) {
            player.Tap(fill);
            player.Wait(1);
            return true;
        }
    }
    // A hold still wants goods that the port does not have lying about: grow or make them.
    for (const Ref<TradeFleetComponent::OrderSlot>& slot : slots) {
        if (slot->rewarded) {
            continue;
        }
        Tap(pier);
        player.Wait(0.5);
        if (slot->orderSlotType == OrderSlotType::Object) {
            return Make(slot->id) || TapASource();
        }
        // The holds weigh goods by their worth, so pairs merged make room for the harvest and lose nothing.
        if (Grid().GetFreeSpacesCount({"grid"}) < 4 && MergeAPair()) {
            return true;
        }
        if (HarvestInTurn(slot->id)) {
            return true;
        }
        // Goods that no plant of the port grows yet, such as wheat while the bakery's fog stands and Windpost Field
        // is not the captain's, come later: the next hold is looked at, and the story goes on elsewhere meanwhile.
        if (!Lists::Any(Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(slot->id + "_raw"),
                        [](const Ref<GameEntity>& plant) { return plant->isEnabled() && plant->hasView(); })) {
            continue;
        }
        // Every plant of the kind is picked bare: they grow back while the captain waits on the jetty.
        player.Wait(10);
        return true;
    }
    return false;
}

std::vector<Ref<GameEntity>> Captain::OnGridOfType(const std::string& typeId) {
    std::vector<Ref<GameEntity>> found;
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> occupant = cell->cell().occupant;
        if (occupant && occupant->typeId() == typeId) {
            found.push_back(occupant);
        }
    }
    return found;
}

bool Captain::HarvestInTurn(const std::string& typeId) {
    // One plant may stand where no worker reaches it, so the captain goes round them all in turn.
    std::vector<Ref<GameEntity>> plants;
    for (const Ref<GameEntity>& plant : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(typeId + "_raw")) {
        if (plant->isEnabled() && plant->hasView()) {
            plants.push_back(plant);
        }
    }
    // The next in turn that a sign or a taller building leaves free to tap.
    for (std::size_t next = 0; next < plants.size(); ++next) {
        if (TapIfReachable(plants.at((static_cast<std::size_t>(moves) + next) % plants.size()))) {
            player.Wait(3);
            return true;
        }
    }
    return false;
}

bool Captain::RaiseTheShrine(const std::string& shrineId) {
    if (Here() != Port) {
        return LandOn(Port);
    }
    const auto found = OnGrid(shrineId);
    if (found.empty()) {
        return false;
    }
    // The shrine's own card, opened by a tap on the ruin: the workshops' badges nearby would open theirs.
    if (!player.Sees("tribal_wonder_hud/Container")) {
        LookAt(found.front());
        Tap(found.front());
        player.Wait(1);
    }
    for (const char* button : {"tribal_wonder_hud/collect", "tribal_wonder_hud/complete"}) {
        if (player.Sees(button)) {
            player.Tap(button);
            player.Wait(1);
            return true;
        }
    }
    // The card pulls in what the grid holds; what is still missing is brought or grown, and the fee starts the work.
    player.Wait(2);
    const Ref<GameEntity> shrine = found.front();
    if (shrine->hasOrderList()) {
        for (const Ref<OrderListComponent::Order>& order : shrine->orderList().orderList) {
            if (order->amount >= order->target) {
                continue;
            }
            const bool lyingAbout = shrine->orderList().IsObjectOrder(order->id) ||
                                    Lists::Any(OnGridOfType(order->id),
                                               [&](const auto& good) { return good != shrine && good->isDraggable(); });
            if (lyingAbout) {
                return FeedOrderOf(shrine);
            }
            if (!HarvestInTurn(order->id)) {
                player.Wait(10);
            }
            return true;
        }
    }
    if (player.Sees("tribal_wonder_hud/payButton")) {
        player.Tap("tribal_wonder_hud/payButton");
        player.Wait(1);
        return true;
    }
    // The work is under way.
    player.Wait(5);
    return true;
}

bool Captain::LookOverCoralsShelves() {
    if (Here() != Port) {
        return LandOn(Port);
    }
    const Ref<GameEntity> tent = Get<BlackMarketSystem>().GetBlackMarketEntity();
    if (!tent) {
        return false;
    }
    LookAt(tent);
    Tap(tent);
    player.WaitFor("black_market_panel/closeButton");
    player.Wait(1);
    return true;
}

void Captain::LearnTheOdessaSkills() {
    // The merchant's pier has a card of its own, with a hold for each good that it buys, and the shrines under the
    // port's later fogs stand among workshops whose badges would open their cards, so they are opened from the ruin.
    const Skill orders = skills.at(TaskType::CompleteOrderObject);
    skills[TaskType::CompleteOrderObject] = [this, orders](const TaskData& task, const RuntimeTaskData& progress) {
        if (task.target == Pier) {
            return LoadTheMerchantShips();
        }
        const bool laterShrine = task.target == "impact_wonder_0" || task.target == "blast_wonder_0";
        return laterShrine ? RaiseTheShrine(task.target) : orders(task, progress);
    };
    skills[TaskType::OpenPanel] = [this](const TaskData& task, const RuntimeTaskData&) {
        return task.target == "black_market_panel" && LookOverCoralsShelves();
    };
    // The later strongholds are named by their marks at sea; the first chapter's stands in the middle waters.
    const Skill firstStronghold = skills.at(TaskType::DefeatStronghold);
    skills[TaskType::DefeatStronghold] = [this, firstStronghold](const TaskData& task,
                                                                 const RuntimeTaskData& progress) {
        if (task.target.empty()) {
            return firstStronghold(task, progress);
        }
        return SailUpTo(task.target, "stronghold_hud/visitButton", "stronghold_enter_panel/attackButton");
    };
    // A tribe that has taken an island holds it with a fort; until one has, the captain earns renown at sea.
    skills[TaskType::WinFort] = [this](const TaskData&, const RuntimeTaskData&) {
        // The way to the tribe's island may pass a hold, whose gate holds the sea still until it is shut.
        if (StormATribesFort() ||
            ShutAGate({"stronghold_enter_panel/attackButton", "stronghold_enter_panel/attackButtonDisable"})) {
            return true;
        }
        const auto& held = Get<RuntimePlayerDataService>().GetRuntimePlayerData()->tribesInvadedIslands;
        if (!held.empty()) {
            return LandOn(held.begin()->first);
        }
        // A convoy is a quarter of an hour or more at sea, longer than a story's worth of moves: the captain puts
        // the game away, as a player would, and once back looks at the chart, where it makes land.
        const auto& record = *Get<RuntimePlayerDataService>().GetRuntimePlayerData();
        if (record.activeTribes.empty()) {
            awayForConvoy.clear();
        } else if (awayForConvoy != record.activeTribes.front()) {
            if (const Ref<TribeData> tribe = Get<DataProviderSystem>().GetTribeData(record.activeTribes.front())) {
                Trace("away while the convoy of " + tribe->id + " sails");
                awayForConvoy = tribe->id;
                player.Restart(TimeSpan::FromSeconds(tribe->convoyDuration + 60));
                return true;
            }
        } else {
            return OpenTheChartArea();
        }
        // Convoys set out as the chart is looked at: the captain has a look once the tribes' wait has run out.
        const bool due = record.tribesSpawnRemainingTime <= 0;
        if (IsAtSea() && (due ? moves % 2 == 0 : moves % 8 == 0)) {
            return OpenTheChartArea();
        }
        return HuntAtSea("enemy_ship") || PutToSea();
    };
}

}  // namespace brinehold
