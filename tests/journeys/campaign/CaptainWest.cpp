#include <vector>

#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island_hud/orders/OrderListComponentHUD.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/Lists.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

namespace {

/// The pirate level that opens the western waters.
constexpr int WesternLevel = 8;
/// The ship level of the frigate.
constexpr int FrigateLevel = 5;
/// How many goods a move brings into an order by the buttons of its card.
constexpr int PullsAMove = 8;

}  // namespace

std::string Captain::UngatheredHarvest(const std::string& objectId) {
    const auto found = OnGrid(objectId);
    if (found.empty() || !found.front()->hasOrderList()) {
        return "";
    }
    const OrderListComponent& orders = found.front()->orderList();
    for (const Ref<OrderListComponent::Order>& order : orders.orderList) {
        if (order->amount >= order->target || orders.IsObjectOrder(order->id) ||
            Tables().IsInventoryItemType(order->id)) {
            continue;
        }
        const bool lyingAbout = Lists::Any(OnGridOfType(order->id), [&](const Ref<GameEntity>& good) {
            return good != found.front() && good->isDraggable();
        });
        if (!lyingAbout) {
            return order->id;
        }
    }
    return "";
}

bool Captain::HarvestWithinReach(const std::string& typeId) {
    std::vector<Ref<GameEntity>> plants;
    for (const Ref<GameEntity>& plant : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(typeId + "_raw")) {
        if (plant->isEnabled() && plant->hasView()) {
            plants.push_back(plant);
        }
    }
    // Each move starts at another plant, so that one that the workers cannot reach does not hold up the rest.
    for (std::size_t tried = 0; tried < plants.size(); ++tried) {
        if (TapIfReachable(plants[(static_cast<std::size_t>(moves) + tried) % plants.size()])) {
            player.Wait(3);
            return true;
        }
    }
    return false;
}

bool Captain::PullIntoTheOrder(const Ref<GameEntity>& object) {
    if (!object || !object->hasOrderList()) {
        return false;
    }
    if (HudOf(object) != "order_list_expand_hud") {
        LookAt(object);
        Tap(object);
        player.Wait(1);
    }
    const Handle<HUD_Object> card = Get<HUD_Service>().GetHUD(object);
    if (!card || HudOf(object) != "order_list_expand_hud") {
        return false;
    }
    // Each tap on a row's button brings one more of its goods in from wherever on the island they lie, or from the
    // Hold; a few taps go to a move.
    int pulled = 0;
    for (const Handle<OrderListComponentHUD>& row : card->GetNode().GetScriptsInChildren<OrderListComponentHUD>()) {
        for (int tap = 0; tap < PullsAMove && row->collect->GetNode().ActiveInHierarchy(); ++tap, ++pulled) {
            player.Tap(Handle<Node>(&row->collect->GetNode()));
            player.Wait(0.5);
        }
        if (pulled > 0) {
            return true;
        }
    }
    return false;
}

void Captain::LearnTheWestSkills() {
    // From the western waters on the port's fields are out of the fog, and the goods that a workshop's order wants,
    // such as the bakery's wheat, are harvested there before the port's chests are emptied for them.
    const Skill orders = skills.at(TaskType::CompleteOrderObject);
    skills[TaskType::CompleteOrderObject] = [this, orders](const TaskData& task, const RuntimeTaskData& progress) {
        const Ref<GridObjectData> target = Tables().GetGridObjectData(task.target);
        const bool workshop = target && target->typeId == "converter" && Progress()->pirateLevel >= WesternLevel;
        const std::string grown = workshop ? UngatheredHarvest(task.target) : "";
        return (!grown.empty() && HarvestWithinReach(grown)) || orders(task, progress);
    };
    // An island that a tribe holds is claimed once its fort has fallen: the captain sails for it whatever else the
    // claim still wants, and storms the fort from alongside.
    const Skill claim = skills.at(TaskType::Claim);
    skills[TaskType::Claim] = [this, claim](const TaskData& task, const RuntimeTaskData& progress) {
        if (!Get<RuntimePlayerDataService>().GetRuntimePlayerData()->tribesInvadedIslands.contains(task.target)) {
            return claim(task, progress);
        }
        return StormATribesFort() || FinishABattle() || LandOn(task.target);
    };
    // The frigate wants her wood and iron by the hundred: the rows of the ship's card bring them in from the
    // grid, rather than each piece being carried across the port to her, and the port's plants are harvested for
    // them before its chests are emptied.
    const Skill build = skills.at(TaskType::ReachShipLevel);
    skills[TaskType::ReachShipLevel] = [this, build](const TaskData& task, const RuntimeTaskData& progress) {
        const bool frigate = task.amount == FrigateLevel && Progress()->pirateLevel >= WesternLevel;
        const Ref<GameEntity> ship = frigate && !IsAtSea() ? MooredShip() : nullptr;
        if (!ship) {
            return build(task, progress);
        }
        const std::string grown = UngatheredHarvest(ship->objectId());
        return PullIntoTheOrder(ship) || (!grown.empty() && HarvestWithinReach(grown)) || build(task, progress);
    };
}

}  // namespace brinehold
