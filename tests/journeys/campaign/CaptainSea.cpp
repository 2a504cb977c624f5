#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string_view>

#include "commands/utilities/GameUtils.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/economy/DepotData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/render/world/Camera.h"
#include "sea/combat/Equipment.h"
#include "support/platform/driver/DriverError.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// How far off a foe the ship keeps while its guns work.
constexpr float FiringDistance = 5;
/// How near a battle's mark the ship has to lie before its button lets it in.
constexpr float EntryDistance = 4;
/// How near another island's shore the ship may pass before it would be taken in to land.
constexpr float ShoreDistance = 7;
/// The share of its hull below which the ship breaks off a long fight to be mended, and the share it is mended to.
constexpr float BatteredHull = 0.15f;
constexpr float MendedHull = 0.9f;
/// The share of a monster's hit points below which the ship fights on rather than break off to be mended.
constexpr float NearlySunk = 0.35f;

/// The hull, guns and armour of a ship at sea, on one line.
std::string FitOf(GameEntity& ship) {
    std::ostringstream line;
    if (ship.hasZoneObjectStats()) {
        line << "hull " << ship.zoneObjectStats().Hp << "/" << ship.zoneObjectStats().MaxHp;
    }
    if (ship.hasShipEquipment()) {
        for (const Ref<Weapon>& gun : ship.shipEquipment().Weapons) {
            line << " | " << gun->WeaponData->id << " L" << gun->Level << " " << gun->BaseDamage << "x"
                 << gun->DifficultyMultiplier << " every " << gun->WeaponData->reloadTime << "s";
        }
        for (const Ref<Armor>& armour : ship.shipEquipment().Armors) {
            line << " | " << armour->ArmorData->id << " L" << armour->Level << " resists " << armour->BaseResistance
                 << "x" << armour->ArmorDifficultyMultiplier << " rams " << armour->BaseDamage << "x"
                 << armour->WeaponDifficultyMultiplier;
        }
    }
    return line.str();
}

}  // namespace

void Captain::TellTheFight(const Ref<GameEntity>& monster) {
    if (!std::getenv("CAPTAIN_TRACE") || !Ship()) {
        return;
    }
    const RuntimeShipData& record = *ShipData();
    std::cerr << "  ours: " << FitOf(*Ship()) << "\n  crew:";
    for (const Ref<RuntimePlayerCrewMemberData>& hand :
         Get<RuntimeCrewDataService>().GetRuntimeCrewData()->activeCrewMembers) {
        std::cerr << " " << hand->id << "*" << hand->fusionLevel;
    }
    std::cerr << "; figurehead " << (record.ActiveFigurehead ? record.ActiveFigurehead->Id : "none") << "; damage +"
              << record.WeaponPercentageBoost << " resist +" << record.ArmorPercentageBoost << " hull +"
              << record.HpPercentageBoost << "\n";
    if (monster) {
        std::cerr << "  " << monster->objectId() << ": " << FitOf(*monster) << "\n";
    }
    const Ref<RuntimeCurrencyData> purse = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    std::cerr << "  gold " << purse->softCurrency << " gems " << purse->hardCurrency << "; hold:";
    for (const auto& [item, quantity] : Get<InventoryService>().GetAllItemQuantities()) {
        std::cerr << " " << item << "*" << quantity;
    }
    std::cerr << "\n  deck:";
    if (const auto deck = Get<RuntimeLevelDataService>().GetRuntimeLevelData(PlayerData()->currentShipLevelId)) {
        for (const Ref<RuntimeGridObjectData>& object : deck->runtimeGridObjects) {
            std::cerr << " " << object->id;
        }
    }
    std::cerr << "\n";
    for (const Ref<GameEntity>& enemy : Contexts::sharedInstance().game.GetEntities(
             GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats))) {
        const AIShipComponent* mind = GameUtils::GetAiShipComponent(enemy);
        if (mind && mind->fightTarget && mind->fightTarget->isPlayer() && enemy != monster) {
            std::cerr << "  under fire from " << enemy->objectId() << " at "
                      << FlatDistance(enemy->position(), Ship()->position()) << "\n";
        }
    }
}

bool Captain::FightsOn() {
    constexpr char Panel[] = "player_ship_respawn_panel";
    if (!player.Sees(std::string(Panel) + "/keepFightingButton")) {
        return false;
    }
    if (player.Sees(std::string(Panel) + "/freeRespawnContainer")) {
        return true;
    }
    // Only a monster that is nearly sunk is worth the price: one that has the better of the ship sinks her again.
    const Ref<TaskData> task = Tables().GetTaskData(lastTask);
    if (!task || task->taskType != TaskType::DefeatZoneBoss) {
        return false;
    }
    const Ref<GameEntity> monster = NearestAtSea(task->target);
    const std::string price = std::string(Panel) + "/keepFightingCostTextMesh";
    return monster && monster->hasZoneObjectStats() && monster->zoneObjectStats().MaxHp > 0 &&
           monster->zoneObjectStats().Hp < NearlySunk * monster->zoneObjectStats().MaxHp && player.Sees(price) &&
           StrengthShown(price) <= Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
}

Ref<GameEntity> Captain::NearestAtSea(const std::string& objectId) {
    const Ref<GameEntity> ship = Ship();
    Ref<GameEntity> nearest;
    for (const Ref<GameEntity>& entity : Get<SceneSystem>().GetAllEntitiesWithObjectId(objectId)) {
        if (!entity->hasView() || !entity->isEnabled()) {
            continue;
        }
        if (!nearest ||
            FlatDistance(entity->position(), ship->position()) < FlatDistance(nearest->position(), ship->position())) {
            nearest = entity;
        }
    }
    return nearest;
}

bool Captain::IsInBattle() {
    const Ref<LevelDetailsData> level = Tables().GetLevelDetailsData(Here());
    return level && (level->isSkirmish || level->isFleetInvasion || level->isPvp || level->isArena);
}

bool Captain::FinishABattle() {
    if (PutAwayTheResults()) {
        return true;
    }
    // A sunk monster leaves its hoard on the water, taken by a tap.
    if (player.Sees("zone_boss_victory_panel/tapToCollectButton")) {
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "monster sunk, ours " << HullShare() << "\n";
        }
        player.Tap("zone_boss_victory_panel/tapToCollectButton");
        player.Wait(2);
        return true;
    }
    auto& gui = Get<GUIService>();
    if (gui.IsPanelOpen("skirmish_win_panel")) {
        lastBattle.clear();
        // The banner, then the summary, each put away by a tap; the sea comes back after.
        for (const char* part : {"victoryBannerSceneObject", "summarySceneObject"}) {
            if (player.Sees(part)) {
                try {
                    player.DoubleTap(part);
                } catch (const DriverError&) {
                    // The banner may have moved on by itself as the tap came.
                }
                player.Wait(1);
                return true;
            }
        }
        player.Wait(1);
        return true;
    }
    // A lost fight is no end of the story: the ship sails away, mended, and may try again.
    if (gui.IsPanelOpen("skirmish_lose_panel") && player.Sees("skirmish_lose_panel/sailButton")) {
        player.Tap("skirmish_lose_panel/sailButton");
        player.Wait(2);
        return true;
    }
    if (!IsInBattle()) {
        return false;
    }
    // The ship comes onto the battle map a moment after it loads, and leaves it a moment before the sea comes back.
    if (!Ship()) {
        player.Wait(1);
        return true;
    }
    // The guns fire by themselves; the helm keeps a foe in range and the ship moving.
    Ref<GameEntity> foe;
    for (const Ref<GameEntity>& enemy : Contexts::sharedInstance().game.GetEntities(
             GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats))) {
        if (!enemy->hasView() || enemy->isDestroyZoneEntity() || !enemy->isEnabled()) {
            continue;
        }
        if (!foe ||
            FlatDistance(enemy->position(), Ship()->position()) < FlatDistance(foe->position(), Ship()->position())) {
            foe = enemy;
        }
    }
    if (!foe) {
        player.Wait(1);
        return true;
    }
    if (std::getenv("CAPTAIN_TRACE")) {
        std::cerr << "foe " << foe->objectId() << " at " << FlatDistance(foe->position(), Ship()->position()) << " hp "
                  << foe->zoneObjectStats().Hp << " ours " << HullShare() << "\n";
    }
    if (FlatDistance(foe->position(), Ship()->position()) > FiringDistance) {
        SailTowards(foe, 1);
    } else {
        CircleAround(foe, 1);
    }
    return true;
}

void Captain::SailClearTowards(const Ref<GameEntity>& spot, double seconds) {
    if (!Ship()) {
        return;
    }
    const Vector3 ship = Ship()->position();
    Ref<GameEntity> shore;
    for (const char* type : {"island", "island_camp"}) {
        for (const Ref<GameEntity>& island : Get<SceneSystem>().GetAllEntitiesWithType(type)) {
            if (island != spot && island->hasView() && FlatDistance(island->position(), ship) < ShoreDistance &&
                (!shore || FlatDistance(island->position(), ship) < FlatDistance(shore->position(), ship))) {
                shore = island;
            }
        }
    }
    if (!shore) {
        SailTowards(spot, seconds);
        return;
    }
    // Off the shore first, and across towards the goal, so the ship rounds the island rather than landing on it.
    const auto& camera = *Get<CameraService>().activeCamera();
    const Vector3 from = camera.WorldToScreenPoint(ship);
    const Vector3 goal = camera.WorldToScreenPoint(spot->position());
    const Vector3 land = camera.WorldToScreenPoint(shore->position());
    const auto unit = [](float x, float y) {
        const float length = std::max(std::hypot(x, y), 1.0f);
        return Vector2{x / length, y / length};
    };
    const Vector2 away = unit(from.x - land.x, from.y - land.y);
    const Vector2 ahead = unit(goal.x - from.x, goal.y - from.y);
    Vector2 push = unit(2 * away.x + ahead.x, 2 * away.y + ahead.y);
    // With the shore between the ship and the goal, off and ahead cancel out and the ship would lie still at the
    // edge of the shore's reach: it follows the shore round instead, on the side nearer the goal.
    if (away.x * ahead.x + away.y * ahead.y < 0) {
        Vector2 along{-away.y, away.x};
        if (along.x * ahead.x + along.y * ahead.y < 0) {
            along = {away.y, -away.x};
        }
        push = unit(2 * along.x + away.x, 2 * along.y + away.y);
    }
    Steer({300 * push.x, 300 * push.y}, seconds);
}

void Captain::CircleAround(const Ref<GameEntity>& spot, double seconds) {
    const std::optional<Vector2> heading = HeadingOnScreen(spot);
    if (!heading) {
        return;
    }
    if (heading->x == 0 && heading->y == 0) {
        Steer({300, 0}, seconds);
        return;
    }
    // Across the line to the foe, so it stays alongside.
    Steer({-300 * heading->y, 300 * heading->x}, seconds);
}

bool Captain::MendFirst() {
    if (HullShare() >= MendedHull) {
        return false;
    }
    if (Here() == "camp_island_level") {
        player.Wait(5);
        return true;
    }
    return LandOn("camp_island_level");
}

bool Captain::SailUpTo(const std::string& objectId, const std::string& button, const std::string& gate) {
    if (!IsAtSea()) {
        return PutToSea();
    }
    const Ref<GameEntity> mark = NearestAtSea(objectId);
    if (!mark) {
        // It lies in waters that the chart has still to open.
        return player.Sees(Target::Text("Sail in")) || !player.Sees("zone_map_panel") ? OpenTheChartArea() : false;
    }
    // No mark at sea lets a ship in while it is under fire: those shooting at it are seen to first. A gate's card
    // already open holds the sea still, those ships too, and its Attack! takes the ship in all the same.
    if (!player.Sees(gate) && Get<SceneSystem>().IsPlayerShipUnderAttack() && NearestOfType("enemy_ship")) {
        return HuntAtSea("enemy_ship");
    }
    if (!player.Sees(gate) && MendTheHull()) {
        return true;
    }
    // Lying alongside a while opens the gate by itself.
    if (!player.Sees(gate)) {
        // The button shows from further off than it lets the ship in.
        if (!player.Sees(button) || FlatDistance(mark->position(), Ship()->position()) > EntryDistance) {
            SailClearTowards(mark, FlatDistance(mark->position(), Ship()->position()) > 2 * EntryDistance ? 1.5 : 0.4);
            return true;
        }
        try {
            player.Tap(button);
        } catch (const DriverError&) {
            // The button can sit under the HUD's bottom row; a little further on it comes clear.
            SailTowards(mark, 0.5);
            return true;
        }
    }
    // The gate's card comes after a moment, and after the name of a place found for the first time.
    for (int wait = 0; wait < 20 && !player.Sees(gate); ++wait) {
        player.Wait(0.5);
    }
    if (!player.Sees(gate)) {
        return true;
    }
    // A hold offers its hardest wall that the pirate level has opened; beaten there once, the captain picks the
    // easiest, the first on the gate's row.
    if (const std::string easiest = "stronghold_enter_panel/levelsRoot/Stronghold_difficulty_component[0]";
        beatenAt.contains(objectId) && player.Sees(easiest)) {
        player.Tap(easiest);
        player.Wait(0.5);
    }
    lastBattle = objectId;
    player.Tap(gate);
    player.WaitUntil(
        "the battle", [&] { return IsInBattle() && Ship(); }, 60);
    player.Wait(1);
    return true;
}

bool Captain::HoldsGateIsLit() {
    // The hold's sign on the water stands still while its gate is up, so a gate that opened just as the hold was
    // rebuilt leaves the sign reading "00s" under an Attack! that takes the ship in: the gate is what counts.
    return player.Sees("stronghold_enter_panel/attackButton");
}

bool Captain::ShutAGate(std::initializer_list<const char*> gates) {
    for (const char* gate : gates) {
        if (player.Sees(gate)) {
            const std::string panel(gate, std::string_view(gate).find('/'));
            player.Tap(panel + "/closeButton");
            player.Wait(1);
            return true;
        }
    }
    return false;
}

bool Captain::OpenTheChart() {
    // Passing close by a hold or a raid's mark opens its gate over the HUD, which is shut for the chart. The ship
    // sails on while one is shut, and may pass the next.
    const auto gates = {"stronghold_enter_panel/attackButton", "stronghold_enter_panel/attackButtonDisable",
                        "skirmish_enter_panel/attackButton"};
    const auto shutTheGates = [&] {
        bool shut = false;
        for (int gate = 0; gate < 3 && ShutAGate(gates); ++gate) {
            shut = true;
        }
        return shut;
    };
    const auto gateIsOpen = [&] {
        return std::ranges::any_of(gates, [&](const char* gate) { return player.Sees(gate); });
    };
    shutTheGates();
    // A gate can also open while the finger is on the button, as the ship lying alongside a hold fills its gauge:
    // the touch then ends on the gate and the chart does not come. The captain shuts it and taps again, as a player
    // would.
    for (int tap = 0; tap < 3; ++tap) {
        player.Tap("zone_hud/mapButton");
        // Under fire the chart stays shut and the game says why: an attack may begin between a look and the tap.
        player.WaitUntil("the chart", [&] {
            return player.Sees("zone_map_panel/closeButton") || player.Sees("information_panel") || gateIsOpen();
        });
        if (!gateIsOpen() || player.Sees("zone_map_panel/closeButton") || !shutTheGates()) {
            break;
        }
        Trace("a gate opened over the chart's button");
    }
    if (!player.Sees("zone_map_panel/closeButton")) {
        // Gates that kept opening make a look that led nowhere, like a refusal under fire.
        if (shutTheGates()) {
            return false;
        }
        player.Tap("information_panel/okButton");
        player.Wait(0.5);
        return false;
    }
    player.Wait(1);
    return true;
}

bool Captain::OpenTheChartArea() {
    if (!IsAtSea()) {
        return PutToSea();
    }
    if (!player.Sees("zone_map_panel") && !OpenTheChart()) {
        return true;
    }
    // A level reached on the way stands over the chart until its words are read.
    player.PutTheLevelUpsAway();
    if (player.Sees(Target::Text("Sail in"))) {
        player.Tap(Target::Text("Sail in"));
        player.WaitFor("newAreaFeedback");
        player.Wait(1);
    }
    player.Tap("zone_map_panel/closeButton");
    player.Wait(1);
    return true;
}

void Captain::LearnTheSeaSkills() {
    skills[TaskType::Claim] = [this](const TaskData& task, const RuntimeTaskData&) {
        // A blueprint, lying on an island or fetched from the mail, pays the plans that a ruin asks.
        if (const auto blueprints = OnGrid("depot_plans_0"); !blueprints.empty()) {
            try {
                Tap(blueprints.front());
            } catch (const DriverError& covered) {
                // A neighbour's badge that floats over it takes a tap, though not a stroke: it is carried to open
                // ground, where the next move taps it. In a crowded camp that is any free cell that no badge
                // covers, as a player would pick one.
                const auto cells = Grid().GetAllCellsWithTypeId("grid");
                auto open = Lists::Where(cells, [&](const Ref<GameEntity>& cell) { return IsFreeAllRound(cell); });
                if (open.empty()) {
                    open = Lists::Where(cells, [&](const Ref<GameEntity>& cell) {
                        const Vector3 shown = Get<CameraService>().activeCamera()->WorldToScreenPoint(cell->position());
                        return cell->isEnabled() && cell->hasView() && !cell->cell().occupant &&
                               !Get<HUD_Service>().BadgeOwnerAt(shown.XY());
                    });
                }
                if (!Strings::Contains(covered.what(), "is covered by the badge") || open.empty()) {
                    throw;
                }
                Drag(blueprints.front(), open.front());
            }
            player.Wait(1);
            return true;
        }
        const int plans = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->plansCurrency;
        const Ref<DepotData> ruin = Tables().GetDepotData(0);
        const bool shortOfPlans = ruin && plans < ruin->UpgradePlansCost;
        if (Here() != task.target) {
            if (shortOfPlans && Here() == "camp_island_level") {
                return FetchTheMail();
            }
            return LandOn(shortOfPlans ? "camp_island_level" : task.target);
        }
        const auto ruins = OnGrid("depot_0");
        if (ruins.empty()) {
            return false;
        }
        if (shortOfPlans && !player.Sees("depot_hud/timerContainer") &&
            !player.Sees("depot_hud/confirmUpgradeButton")) {
            return LandOn("camp_island_level");
        }
        for (const char* button : {"depot_hud/confirmUpgradeButton", "depot_hud/scUpgradeButton"}) {
            if (player.Sees(button)) {
                player.Tap(button);
                player.Wait(1);
                return true;
            }
        }
        if (player.Sees("depot_hud/timerContainer")) {
            player.Wait(5);
            return true;
        }
        LookAt(ruins.front());
        Tap(ruins.front());
        player.Wait(1);
        return true;
    };
    skills[TaskType::HaveUnlockZoneArea] = [this](const TaskData&, const RuntimeTaskData&) {
        return OpenTheChartArea();
    };
    skills[TaskType::WinSkirmish] = [this](const TaskData& task, const RuntimeTaskData&) {
        // A skirmish waits at sea under its mark, which shares the last part of its id.
        return SailUpTo("skirmish_zone_point_" + task.target.substr(std::string("skirmish_").size()),
                        "skirmish_zone_hud/enterButton", "skirmish_enter_panel/attackButton");
    };
    skills[TaskType::DefeatStronghold] = [this](const TaskData&, const RuntimeTaskData&) {
        return SailUpTo("zone_stronghold_type_pierce", "stronghold_hud/visitButton",
                        "stronghold_enter_panel/attackButton");
    };
    skills[TaskType::DefeatZoneBoss] = [this](const TaskData& task, const RuntimeTaskData&) {
        // A monster keeps its wounds, so a battered hull goes home to be mended at the mooring and comes back.
        const float hull = HullShare();
        if (!IsAtSea()) {
            return MendFirst() || PutToSea();
        }
        // The monster is whole again by the time the ship is back from the mooring, so one that is nearly sunk is
        // fought on: a ship sunk beside it is patched up where it lies while that is free.
        const Ref<GameEntity> quarry = NearestAtSea(task.target);
        const bool nearlySunk = quarry && quarry->hasZoneObjectStats() && quarry->zoneObjectStats().MaxHp > 0 &&
                                quarry->zoneObjectStats().Hp < NearlySunk * quarry->zoneObjectStats().MaxHp;
        if (hull < BatteredHull && !nearlySunk) {
            return LandOn("camp_island_level");
        }
        // The way to the monster may pass a hold or a raid's mark.
        if (ShutAGate({"stronghold_enter_panel/attackButton", "stronghold_enter_panel/attackButtonDisable",
                       "skirmish_enter_panel/attackButton"})) {
            return true;
        }
        const Ref<GameEntity> monster = NearestAtSea(task.target);
        if (!monster) {
            return false;
        }
        // Far off, round the islands between; near, hold off within reach of the guns and outside that of its
        // grip, crossing its bow so the guns bear.
        const float distance = FlatDistance(monster->position(), Ship()->position());
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "monster at " << distance << " hp "
                      << (monster->hasZoneObjectStats() ? monster->zoneObjectStats().Hp : -1) << " ours " << hull
                      << "\n";
            TellTheFight(monster);
        }
        // A lost fight sends the ship back patched up and no more, and the monster heals while she is away: with
        // less than half her hull she is mended in port, as a battered one is, before she goes in again.
        if (distance > 3 * FiringDistance && hull < 0.5f) {
            return LandOn("camp_island_level");
        }
        if (distance > 3 * FiringDistance) {
            SailClearTowards(monster, 1.5);
        } else if (distance > FiringDistance + 1) {
            SailTowards(monster, 0.5);
        } else if (distance < FiringDistance - 2) {
            const std::optional<Vector2> heading = HeadingOnScreen(monster);
            Steer(heading ? Vector2{-300 * heading->x, -300 * heading->y} : Vector2{300, 0}, 0.5);
        } else {
            CircleAround(monster, 1);
        }
        return true;
    };
    skills[TaskType::ReachPL] = [this](const TaskData&, const RuntimeTaskData&) {
        // Renown comes from every fight. A stronghold pays the most, each time it is rebuilt; while it is, the raiders
        // of the open sea are the nearest.
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "renown " << Progress()->pirateXp << " at level " << Progress()->pirateLevel << "\n";
        }
        // Lying alongside a hold that is still being rebuilt opens its gate, and so does passing the raid's mark close
        // by; either holds the sea still. It is shut, and the ship sails off until the hold stands again.
        if (ShutAGate({"stronghold_enter_panel/attackButtonDisable", "skirmish_enter_panel/attackButton"})) {
            return true;
        }
        const Ref<GameEntity> hold = IsAtSea() ? NearestAtSea("zone_stronghold_type_pierce") : nullptr;
        if (hold && !IsShelved(hold->objectId()) && !Get<SceneSystem>().IsPlayerShipUnderAttack() &&
            (HoldsGateIsLit() || !player.Sees("stronghold_hud/inactiveState"))) {
            return SailUpTo("zone_stronghold_type_pierce", "stronghold_hud/visitButton",
                            "stronghold_enter_panel/attackButton");
        }
        // A gate that is not to be gone through now is shut, or the sea stays still under it.
        if (ShutAGate({"stronghold_enter_panel/attackButton"})) {
            return true;
        }
        if (hold && FlatDistance(hold->position(), Ship()->position()) < 3 * EntryDistance) {
            const std::optional<Vector2> heading = HeadingOnScreen(hold);
            if (heading && (heading->x != 0 || heading->y != 0)) {
                Steer({-300 * heading->x, -300 * heading->y}, 1);
                return true;
            }
        }
        return HuntAtSea("enemy_ship");
    };
}

}  // namespace brinehold
