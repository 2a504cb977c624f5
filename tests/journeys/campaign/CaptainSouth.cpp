#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <vector>

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/island/LockedGridObjectData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island_hud/chests/PremiumChestUnlock.h"
#include "island_hud/orders/OrderListComponentHUD.h"
#include "journeys/campaign/Captain.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/markers/StrongholdProgress.h"

namespace brinehold {

namespace {

/// The strongholds of the Brine Sea, each in the waters that open with its first battle.
constexpr const char* Strongholds[] = {"zone_stronghold_type_pierce", "zone_stronghold_type_blast",
                                       "zone_stronghold_type_impact"};

/// From this pirate level the southern shoals are open, and with them the third stronghold.
constexpr int SouthernLevel = 10;

constexpr char Port[] = "camp_island_level";

/// The share of its hit points below which a monster is pressed home whatever the hull, and how near it must be.
constexpr float NearlySunk = 0.4f;
constexpr float PressingDistance = 15;

}  // namespace

std::string Captain::EasiestStronghold() {
    // The marker at sea shows the battle that a stronghold offers at the captain's level: the one whose defenders are
    // fewest and weakest is the one that a captain sure to win goes for, though a harder one would pay more.
    std::string easiest;
    float least = std::numeric_limits<float>::max();
    for (const char* id : Strongholds) {
        StrongholdProgress progress = StrongholdProgress::Of(Tables().GetStrongholdData(id), Tables());
        progress.Evaluate(Progress()->pirateLevel, PlayerData()->playedStrongholdDifficulties);
        if (!progress.hasUnlockedIsland || progress.strongholdBattleDatas.empty() || !NearestAtSea(id)) {
            continue;
        }
        const auto& battle =
            progress.strongholdBattleDatas.at(static_cast<std::size_t>(progress.currentDifficultyIndex));
        const Ref<SkirmishData> skirmish = progress.skirmishDataByBattleId[battle->id];
        if (!skirmish) {
            continue;
        }
        const float strength = skirmish->hpDifficultyMultiplier * static_cast<float>(skirmish->zoneObjects.size());
        if (strength < least) {
            least = strength;
            easiest = id;
        }
    }
    return easiest;
}

bool Captain::ReadyTheDeck() {
    if (Here() != Port) {
        return false;
    }
    // A bigger ship takes the carving over loose on its deck.
    if (MountAFigurehead()) {
        return true;
    }
    // What lies on the deck takes the room that a chest's contents want.
    const auto onDeck = [this] {
        std::vector<Ref<GameEntity>> objects;
        for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
            const Ref<GameEntity> object = cell->cell().occupant;
            if (cell->typeId() == "ship" && object && object->isEnabled() && object->hasView()) {
                objects.push_back(object);
            }
        }
        return objects;
    };
    for (const Ref<GameEntity>& object : onDeck()) {
        if (GoesIntoThePurse(object->objectId()) && TapIfReachable(object)) {
            player.Wait(0.6);
            return true;
        }
    }
    // A chest that opens for gems is opened on its card, one at a time, while the purse runs to it.
    const int gems = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
    for (const Ref<GameEntity>& chest : onDeck()) {
        const int price = PremiumChestUnlock::PriceOf(*chest);
        if (!Tables().GetLockedGridObjectData(chest->objectId()) || !chest->hasCommand() ||
            chest->command().onPremiumUnlockCommand.empty() || price <= 0 || price > gems) {
            continue;
        }
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "  opening " << chest->objectId() << " for " << price << " of " << gems << " gems\n";
        }
        if (!TapIfReachable(chest)) {
            continue;
        }
        player.Wait(1);
        for (const char* button : {"premium_locked_chest_hud/unlockButton",
                                   "locked_object_context_hud/premiumStateButton", "confirmationButton"}) {
            if (player.Sees(button)) {
                player.Tap(button);
                player.Wait(1);
            }
        }
        return true;
    }
    return false;
}

bool Captain::UpgradeAGun() {
    if (Here() != Port) {
        return false;
    }
    // Powder and seastones lying about go into the Hold at a tap, and a gun case on the deck is opened for them.
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> object = cell->cell().occupant;
        if (!object || !object->isEnabled() || !object->hasObjectData()) {
            continue;
        }
        const bool stored = Tables().IsInventoryItemType(object->typeId()) && object->isDraggable();
        const bool gunCase = cell->typeId() == "ship" && object->hasLootHolder() &&
                             object->lootHolder().GetTotalLootCount() > 0 &&
                             !Tables().GetLockedGridObjectData(object->objectId());
        if ((stored || gunCase) && TapIfReachable(object)) {
            player.Wait(1);
            return true;
        }
    }
    // A bigger ship has more slots than the last had guns: the spare guns that lie on the deck go on them before any
    // gun is levelled up.
    if (MountASpareGun()) {
        player.Wait(1);
        return true;
    }
    // The guns mounted on the deck, each levelled up on its card while the Hold has its powder.
    for (const Ref<GameEntity>& slot : Grid().GetAllCellsWithTypeId("extension")) {
        const Ref<GameEntity> gun = slot->cell().occupant;
        if (!gun || !gun->hasOrderList() || !gun->hasGridEquipment() || gun->gridEquipment().IsEvolving) {
            continue;
        }
        // Each level wants the gunpowder of its kind from the Hold, and gold to start the work.
        bool wanting = false;
        bool shortOfPowder = false;
        for (const Ref<OrderListComponent::Order>& order : gun->orderList().orderList) {
            if (order->amount >= order->target) {
                continue;
            }
            wanting = true;
            shortOfPowder = shortOfPowder || !Tables().IsInventoryItemType(order->id) ||
                            Get<InventoryService>().GetItemQuantity(order->id) < order->target - order->amount;
        }
        if (shortOfPowder || gun->orderList().orderList.empty()) {
            continue;
        }
        if (HudOf(gun) != "equipment_hud") {
            LookAt(gun);
            // The badge of a gun beside it can stand over it, and a tap there opens that gun's card: the next gun
            // is tried, as a player taps the one that shows.
            if (!TapIfReachable(gun)) {
                continue;
            }
            player.Wait(1);
            if (HudOf(gun) != "equipment_hud") {
                continue;
            }
        }
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "  upgrading " << gun->objectId() << " at level " << gun->gridEquipment().Level << "\n";
        }
        const Handle<HUD_Object> card = Get<HUD_Service>().GetHUD(gun);
        if (wanting && card) {
            for (const Handle<OrderListComponentHUD>& row :
                 card->GetNode().GetScriptsInChildren<OrderListComponentHUD>()) {
                if (row->collect->GetNode().ActiveInHierarchy()) {
                    player.Tap(Handle<Node>(&row->collect->GetNode()));
                    player.Wait(1);
                    return true;
                }
            }
        }
        for (const char* button : {"equipment_hud/complete", "equipment_hud/collect", "equipment_hud/payButton"}) {
            if (player.Sees(button)) {
                player.Tap(button);
                player.Wait(1);
                return true;
            }
        }
        if (player.Sees("equipment_hud/remainingTimeText")) {
            player.Wait(3);
            return true;
        }
    }
    return false;
}

bool Captain::IsShipBeingBuilt() {
    for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
        for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
            const Ref<TaskData> task = Tables().GetTaskData(progress->taskId);
            if (!progress->completed && task && task->taskType == TaskType::ReachShipLevel) {
                return true;
            }
        }
    }
    return false;
}

void Captain::LearnTheSouthSkills() {
    // In the south, before a monster, and again after one has sent the ship home, the guns on the deck are levelled up
    // with what the Hold keeps of their powder, and the gun cases that came with the ship are opened. A battered hull
    // breaks off a monster's fight, but not when the monster is nearly sunk itself: the ship presses on, and if she
    // goes down alongside, the free patch-up where she lies keeps the fight going before its wounds heal.
    const Skill fight = skills.at(TaskType::DefeatZoneBoss);
    skills[TaskType::DefeatZoneBoss] = [this, fight](const TaskData& task, const RuntimeTaskData& progress) {
        if (Progress()->pirateLevel < SouthernLevel) {
            return fight(task, progress);
        }
        // While Wren builds a bigger ship the monster waits for her: the old hull only loses to it.
        if (IsShipBeingBuilt()) {
            return false;
        }
        if (ReadyTheDeck() || UpgradeAGun()) {
            return true;
        }
        const Ref<GameEntity> monster = IsAtSea() ? NearestAtSea(task.target) : nullptr;
        if (monster && monster->hasZoneObjectStats() && HullShare() < 0.5f) {
            const ZoneObjectStatsComponent& stats = monster->zoneObjectStats();
            const Vector3 apart = monster->position() - Ship()->position();
            if (stats.MaxHp > 0 && stats.Hp < NearlySunk * stats.MaxHp &&
                std::hypot(apart.x, apart.z) < PressingDistance) {
                CircleAround(monster, 1);
                return true;
            }
        }
        return fight(task, progress);
    };
    // The bigger hulls are built at the port's mooring, where the workshops that make their goods stand: a captain at
    // sea heads home for them.
    const Skill build = skills.at(TaskType::ReachShipLevel);
    skills[TaskType::ReachShipLevel] = [this, build](const TaskData& task, const RuntimeTaskData& progress) {
        if (Progress()->pirateLevel >= SouthernLevel && IsAtSea()) {
            return LandOn(Port);
        }
        return build(task, progress);
    };
    // From the southern shoals on, the middle waters' hold fields three strong ships, more than the frigate takes on;
    // the renown that the last levels want is earned at the stronghold whose battle is the lightest, again and again
    // as it is rebuilt.
    const Skill earlier = skills.at(TaskType::ReachPL);
    skills[TaskType::ReachPL] = [this, earlier](const TaskData& task, const RuntimeTaskData& progress) {
        if (Progress()->pirateLevel < SouthernLevel || !IsAtSea()) {
            return earlier(task, progress);
        }
        const std::string hold = EasiestStronghold();
        if (hold.empty()) {
            return earlier(task, progress);
        }
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "renown " << Progress()->pirateXp << " at level " << Progress()->pirateLevel << " from "
                      << hold << "\n";
        }
        if (ShutAGate({"stronghold_enter_panel/attackButtonDisable", "skirmish_enter_panel/attackButton"})) {
            return true;
        }
        if (!Get<SceneSystem>().IsPlayerShipUnderAttack() &&
            (HoldsGateIsLit() || !player.Sees("stronghold_hud/inactiveState"))) {
            return SailUpTo(hold, "stronghold_hud/visitButton", "stronghold_enter_panel/attackButton");
        }
        if (ShutAGate({"stronghold_enter_panel/attackButton"})) {
            return true;
        }
        // While it is rebuilt, the raiders about are sunk; with none in sight the ship stands off the hold, whose gate
        // would open again alongside, and waits.
        if (HuntAtSea("enemy_ship")) {
            return true;
        }
        if (const Ref<GameEntity> mark = NearestAtSea(hold)) {
            if (const std::optional<Vector2> heading = HeadingOnScreen(mark);
                heading && (heading->x != 0 || heading->y != 0)) {
                Steer({-300 * heading->x, -300 * heading->y}, 1);
            }
        }
        player.Wait(3);
        return true;
    };
}

}  // namespace brinehold
