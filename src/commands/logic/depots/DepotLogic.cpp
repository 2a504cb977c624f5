/*
 * Describes depots for the screens and carries out their upgrades and crew extensions.
 * GetDepotInfo is the common entry: it makes a delivery that is due, combines the depot's
 * component with the data of its level, and brings the view up to date. Upgrade starts a timer and
 * takes the payment; ConfirmUpgrade later spawns the depot of the next level and hands the old
 * component over to it. The helpers at the end also serve the delivery code.
 */
#include "commands/logic/depots/DepotLogic.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/DepotData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/views/ViewSceneComponent.h"

namespace brinehold {

namespace {

constexpr char UpgradePurpose[] = "claim_depot";

// The order of the tests matters: a waiting shipment counts before the crew, so a depot whose crew
// was withdrawn still shows as Ready until it is collected.
DepotState StateOf(int level, const DepotComponent& depot) {
    if (level == 0) {
        return DepotState::Locked;
    }
    if (!depot.Shipment.empty()) {
        return DepotState::Ready;
    }
    return depot.CrewMembers.empty() ? DepotState::Uncrewed : DepotState::Idle;
}

// Builds a new record because the one passed in comes from the game data, where a changed level
// would stay for later users. Fields not listed here fall back to their defaults, so a command
// that relies on another field needs it added.
Ref<CommandData> SpawnAtLevel(const CommandData& command, int level) {
    return MakeRef<CommandData>(CommandData{
        .type = command.type,
        .destroyTrigger = command.destroyTrigger,
        .output = command.output,
        .level = level,
        .count = command.count,
        .chainedCommand = command.chainedCommand,
        .vfx = command.vfx,
        .audioId = command.audioId,
        .animate = false,
    });
}

}  // namespace

std::vector<Ref<RuntimePlayerCrewMemberData>> DepotInfo::CrewMembers() const {
    // The info holds on to the entity and may outlive its depot component, for instance after an
    // upgrade has replaced the depot.
    if (!depot || !depot->hasDepot()) {
        return {};
    }
    return depot->depot().CrewMembers;
}

// One less than the data provider's figure: if that is 6, a depot at level 5 can go no further.
int DepotLogic::MaxLevel() {
    return gameLogic.DataProviderSystem().GetMaxDepotLevel() - 1;
}

std::vector<OrderItemData> DepotLogic::GetUpgradeRequirements(int level) {
    const Ref<DepotData> data = DataOfLevel(level);
    std::vector<OrderItemData> lines;
    for (const auto& [objectId, amount] : data->UpgradeRequirements) {
        lines.push_back({.ItemGameId = objectId, .RequiredAmount = amount});
    }
    return lines;
}

DepotInfo DepotLogic::GetDepotInfo(const Ref<GameEntity>& depot) {
    // First, as it may deliver, and so change the state.
    const DepotDeliveryInfo delivery = GetDepotDeliveryInfo(depot);

    const int level = depot->objectData().level;
    const DepotComponent& component = depot->depot();
    const Ref<DepotData> data = DataOfLevel(level);
    const Ref<GameConfig> config = gameLogic.GameConfig();
    // Not yet capped. With 2 slots from the level, 3 extra and a maximum of 4, this is 5 while
    // SlotsAmount below becomes 4. Management stays locked as long as it is 0.
    const int slots = data->SlotAmounts + component.ExtraSlotsUnlocked;
    const bool isLocked = gameLogic.PirateLevelDataProvider().CurrentPirateLevelInfo().Level < data->PirateLevelUnlock;
    const bool isAtMaxLevel = level == MaxLevel();

    const DepotInfo info{
        .Level = level,
        .SlotsAmount = std::min(slots, config->depotMaxCrewSize),
        .MaxSlots = config->depotMaxCrewSize,
        .UpgradeHcCost = data->UpgradeGemCost,
        .UpgradePlansCost = data->UpgradePlansCost,
        .UpgradeTime = data->UpgradeTime,
        .IncreaseCrewSizeCost = config->depotIncreaseCrewSizeCost,
        .UnlockLevel = data->PirateLevelUnlock,
        .IsLocked = isLocked,
        .ManageUnlockLevel = data->PirateLevelUnlock,
        .IsUpgrading = component.IsUpgrading && !isAtMaxLevel,
        .IsUpgradeLocked = isLocked || isAtMaxLevel,
        .IsManageLocked = isLocked || slots == 0,
        .State = StateOf(level, component),
        .StartUpgradeTime = component.StartUpgradingTime,
        .DeliveryInfo = delivery,
        .taxGold = data->taxGold,
        .depot = depot,
    };
    // Reading the info thus also refreshes the view, so callers that change the depot afterwards
    // leave it showing the earlier state until the next read.
    ShowState(*depot, info);
    return info;
}

void DepotLogic::ShowState(const GameEntity& depot, const DepotInfo& info) const {
    if (!depot.hasView()) {
        return;
    }
    std::string state = "idle";
    // A finished upgrade keeps IsUpgrading until it is confirmed, so the end time tells
    // "inProgress" from "ready".
    if (info.IsUpgrading) {
        state = info.EndUpgradeTime() > Now() ? "inProgress" : "ready";
    }
    ViewSceneComponent& view = *depot.view().viewSceneComponent;
    if (view.GetActiveState() != state) {
        view.SetState(state);
    }
    // Not every view needs to have this node. It is active for a depot with a crew and no shipment
    // waiting; a locked depot's node is left untouched.
    const Handle<Node> working = view.GetNode().FindDescendant("depotWorking");
    if (working && info.State != DepotState::Locked) {
        working->SetActive(info.State == DepotState::Idle);
    }
}

void DepotLogic::Upgrade(const Ref<GameEntity>& depotId, bool useHc) {
    const DepotInfo info = GetDepotInfo(depotId);
    // A second call during an upgrade would restart its timer and charge again.
    if (info.Level >= MaxLevel() || depotId->depot().IsUpgrading) {
        return;
    }
    // Spending saves the game, so what is paid for goes into the depot first.
    depotId->depot().StartUpgradingTime = Now();
    depotId->depot().IsUpgrading = true;
    if (useHc) {
        SpendGems(UpgradePurpose, info.UpgradeHcCost, *depotId);
    } else {
        runtimeCurrencyDataService->SpendPlans(info.UpgradePlansCost);
        AnalyticTracker::TrackSpendPlans(UpgradePurpose, info.UpgradePlansCost, depotId->objectId(),
                                         depotId->objectId());
    }
}

void DepotLogic::ConfirmUpgrade(const Ref<GameEntity>& depotId, bool useHc) {
    const DepotInfo info = GetDepotInfo(depotId);
    const TimeSpan remaining = info.EndUpgradeTime() - Now();
    const Ref<CommandData> command =
        gameLogic.DataProviderSystem().GetCommandData(DataOfLevel(info.Level)->OnOrderCompleteCommand);
    // Without gems the upgrade has to have run its full time; with gems the remaining time is
    // bought. A level without a completion command cannot be confirmed, and this is settled before
    // anything is spent.
    if (!command || (!useHc && remaining > TimeSpan::Zero())) {
        return;
    }
    if (useHc) {
        SpendGems(Constants::ANALYTIC_COMPLETE_TIME,
                  GameUtils::ConvertToHardCurrency(gameLogic.GameConfig(), remaining, 1), *depotId);
    }
    AnalyticTracker::CompleteOrder(depotId->objectId());

    // The next level is a newly spawned object, so crew, shipment, extra slots and delivery clock
    // have to be carried over. The upgrade fields are reset in the copy, or the new depot would
    // appear to be upgrading still.
    DepotComponent kept = depotId->depot();
    kept.StartUpgradingTime = DateTime::MinValue();
    kept.IsUpgrading = false;
    const auto handOver = [kept](const CommandCallback& result) {
        if (result.spawned) {
            result.spawned->ReplaceDepot(kept);
        }
    };
    // The info was read before the spawn, so a depot at level 2 is spawned again at level 3.
    gameLogic.CommandSystem().Execute(handOver, SpawnAtLevel(*command, info.Level + 1), depotId);
}

void DepotLogic::IncreaseDepotCrew(const Ref<GameEntity>& depotId) {
    const DepotInfo info = GetDepotInfo(depotId);
    if (info.SlotsAmount >= info.MaxSlots) {
        LogWrapper::Error("The depot already reached the max slot size");
        return;
    }
    // Raised before the payment for the same reason as in Upgrade: the save made by spending then
    // includes the new slot.
    ++depotId->depot().ExtraSlotsUnlocked;
    SpendGems("increase_crew_size", info.IncreaseCrewSizeCost, *depotId);
}

DateTime DepotLogic::Now() const {
    return timeService->GetServerTime();
}

Ref<DepotData> DepotLogic::DataOfLevel(int level) {
    return gameLogic.DataProviderSystem().GetDepotData(level);
}

void DepotLogic::SpendGems(const std::string& purpose, int cost, const GameEntity& depot) {
    runtimeCurrencyDataService->SpendHC(cost);
    AnalyticTracker::TrackSpendHC(purpose, cost, depot.objectId(), depot.objectId());
}

}  // namespace brinehold
