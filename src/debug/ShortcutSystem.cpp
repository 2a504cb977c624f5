/*
 * Carries out the tester's shortcuts: it spawns pieces and crew, grants currency and reputation,
 * finishes orders and tutorials, merges or clears what lies on the map and jumps ahead in the
 * progression. Spawns, XP and HUD unlocks go through CommandSystem, while other shortcuts write
 * straight into the runtime records that the injected services hand out. The bulk shortcuts mostly
 * walk a copied list of entities and test a component again before using it, because handling one
 * entity can change the next. JumpToZone1Rev chains several shortcuts in a fixed order, from the
 * ship's level to the final save.
 */
#include "debug/ShortcutSystem.h"

#include <algorithm>
#include <limits>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/MergeComboData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/GridService.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/merging/MergeSystem.h"
#include "island/orders/OrderListSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/trade/DynamicTradeSpawnerSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/render/world/Camera.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/intro_tutorial_panel.h"

namespace brinehold {

namespace {

// Both the scale that ScaleTime sets and the threshold by which it tells whether fast time is
// already on.
constexpr float FastForward = 50;

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

/// A copy, since what a cheat does to one entity may add or remove others.
std::vector<Ref<GameEntity>> Entities(const Matcher& matcher) {
    const auto list = Game().GetEntities(matcher);
    return {list.begin(), list.end()};
}

// For commands that need no target: the callback is empty and the entity is null.
void RunCommandId(const std::string& commandId) {
    Injected<CommandSystem>()->Execute({}, commandId, Ref<GameEntity>());
}

/// Where a spawned piece lies: on the deck when its cell is part of the ship, else on the level being played.
std::string LevelLocatedId(const Ref<GameEntity>& spawned) {
    const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
    // A piece without a grid or a pivot gets an empty cell type, which matches none of the ship's
    // types and so counts as lying on the current level. The piece itself must not be null.
    const Ref<GameEntity> pivot = spawned->hasGrid() ? spawned->grid().pivot : nullptr;
    const std::string cellType = pivot ? pivot->typeId() : std::string();
    const bool onDeck = cellType == "ship" || cellType == "extension" || cellType == "empty";
    return onDeck ? player->currentShipLevelId : player->currentLevelId;
}

}  // namespace

// The floating text appears at the first camera's position. With no camera, or a null first one, a
// default position is used, so the XP is still granted.
void ShortcutSystem::AddXP(int xp) {
    const Ref<CommandData> command = CommandRecords::AddXp(xp, XP_TARGET);
    command->vfx = Constants::OBJECT_ID_FLOATING_TEXT_XP;
    const auto cameras = Camera::All();
    const Vector3 position = cameras.empty() || !cameras.front() ? Vector3() : cameras.front()->GetNode().Position();
    Injected<CommandSystem>()->Execute({}, command, position, Ref<GameEntity>());
}

// One command carries the whole count, so asking for four pieces makes a single Execute call. The
// callback is moved into that call and may be empty.
void ShortcutSystem::SpawnAtZero(const std::string& objectId, int count, bool animate, CommandAction onSpawned) {
    const Ref<CommandData> command = CommandRecords::SpawnOnGrid(objectId, count);
    command->animate = animate;
    Injected<CommandSystem>()->Execute(std::move(onSpawned), command, Vector3(), Ref<GameEntity>());
}

void ShortcutSystem::SpawnResources() {
    SpawnAtZero("wood_6", 4);
    SpawnAtZero("rope_6", 3);
    SpawnAtZero("cloth_6", 3);
    SpawnAtZero("iron_6", 2);
}

void ShortcutSystem::SpawnEquipmentResources() {
    SpawnAtZero("gunpowder_pierce_7", 2);
    SpawnAtZero("gunpowder_blast_7", 2);
    SpawnAtZero("gunpowder_impact_7", 2);
    SpawnAtZero("salvage_type_0_6", 4);
}

void ShortcutSystem::SpawnSeastoneResources() {
    for (const char* id : {"seastone_pierce_7", "seastone_blast_7", "seastone_impact_7", "great_seastone_pierce_7",
                           "great_seastone_blast_7", "great_seastone_impact_7"}) {
        SpawnAtZero(id, 1);
    }
}

// Puts a freshly spawned piece on the ship's books. A null piece, or one whose id is neither
// equipment nor a figurehead, changes nothing.
void ShortcutSystem::RecordSpawnedShipItem(const Ref<GameEntity>& spawned) {
    if (!spawned) {
        return;
    }
    auto& data = *Injected<DataProviderSystem>();
    const Ref<RuntimeShipData> ship = Injected<RuntimeShipDataService>()->GetRuntimeShipData();
    const std::string objectId = spawned->objectId();
    if (const Ref<EquipmentData> equipment = data.GetEquipmentData(objectId)) {
        // Equipment takes its level from the spawned piece, with 0 when it has no equipment
        // component, whereas a figurehead below takes the level from its data record.
        const int level = spawned->hasGridEquipment() ? spawned->gridEquipment().Level : 0;
        const auto record =
            MakeRef<RuntimeShipEquipmentData>(equipment->id, spawned->uniqueId(), level, LevelLocatedId(spawned));
        // Both lists hold the same record object, so a later change made through one of them shows
        // in the other.
        ship->AvailableEquipments.push_back(record);
        ship->NewEquipments.push_back(record);
    }
    if (const Ref<FigureheadData> figurehead = data.GetFigureheadData(objectId)) {
        const auto record = MakeRef<RuntimeShipEquipmentData>(figurehead->id, spawned->uniqueId(), figurehead->level,
                                                              LevelLocatedId(spawned));
        ship->AvailableFigureheads.push_back(record);
        ship->NewFigureheads.push_back(record);
    }
}

// Spawns one weapon per rarity from 0 to 4. A type with the value 2 gives the ids
// weapon_2_rarity_0 up to weapon_2_rarity_4.
void ShortcutSystem::SpawnEquipmentAllRarities(EquipmentSpecialtyType type) {
    for (int rarity = 0; rarity <= 4; ++rarity) {
        const std::string id = Format("weapon_{0}_rarity_{1}", static_cast<int>(type), rarity);
        // Registers the weapon only once the command reports a spawned piece with known equipment
        // data. Unlike RecordSpawnedShipItem, it files the record under the player's current
        // island level wherever the piece landed. It captures nothing, so it can run after this
        // method has returned.
        const auto onSpawned = [](const CommandCallback& result) {
            if (!result.spawned || !Injected<DataProviderSystem>()->GetEquipmentData(result.spawned->objectId())) {
                return;
            }
            const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
            const Ref<RuntimeShipData> ship = Injected<RuntimeShipDataService>()->GetRuntimeShipData();
            const int level = result.spawned->hasGridEquipment() ? result.spawned->gridEquipment().Level : 0;
            const auto record = MakeRef<RuntimeShipEquipmentData>(
                result.spawned->objectId(), result.spawned->uniqueId(), level, player->currentIslandLevelId);
            ship->AvailableEquipments.push_back(record);
            ship->NewEquipments.push_back(record);
        };
        Injected<CommandSystem>()->Execute(onSpawned, CommandRecords::SpawnOnGrid(id, 1), Vector3(), Ref<GameEntity>());
    }
}

// Sets the remaining time of enabled timers to 1 and leaves it to the timers to finish. A disabled
// timer keeps its time.
void ShortcutSystem::ReduceTimersRemainingTime() {
    for (const Ref<GameEntity>& entity :
         Entities(GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::TimedCommand))) {
        if (entity->timedCommand().enabled) {
            entity->timedCommand().remainingTime = 1;
        }
    }
}

void ShortcutSystem::CompleteAllTutorials() {
    Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
    Injected<TutorialService>()->CompleteAllTutorials();
}

// Runs the harvest command and then the tap command of the entities that have them; an empty
// command id is skipped.
void ShortcutSystem::Harvest() {
    const auto matcher =
        GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData, GameMatcher::Grid, GameMatcher::Command);
    for (const Ref<GameEntity>& entity : Entities(matcher)) {
        // The matcher asked for this component, but a command run for an earlier entity may have
        // removed it since the list was copied.
        if (!entity->hasCommand()) {
            continue;
        }
        // Copies: a command may change or destroy the entity.
        const std::string harvest = entity->command().onHarvestCommand;
        const std::string tap = entity->command().onTapCommand;
        if (!harvest.empty()) {
            Injected<CommandSystem>()->Execute({}, harvest, entity);
        }
        // The harvest command has just run, so the entity must still have its command component
        // before the tap command is sent to it.
        if (!tap.empty() && entity->hasCommand()) {
            Injected<CommandSystem>()->Execute({}, tap, entity);
        }
    }
}

// Merges pairs until a full pass finds none left. Each pass does at most one merge and then starts
// over with a fresh list, because a merge changes which pieces exist.
void ShortcutSystem::Merge() {
    const auto matcher = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData, GameMatcher::Grid);
    Log::Info("True to merge all - Start!");
    // A piece without a pivot cell counts as locked too, so it is never picked as the first of a
    // pair.
    const auto isLocked = [](const Ref<GameEntity>& entity) {
        const Ref<GameEntity> pivot = entity->hasGrid() ? entity->grid().pivot : nullptr;
        return !pivot || (pivot->hasCell() && pivot->cell().lockCell);
    };
    // Returns true right after a merge and false when no pair fits, which ends the loop below.
    const auto attempt = [&] {
        const auto entities = Entities(matcher);
        for (const Ref<GameEntity>& a : entities) {
            if (!a->isEnabled() || isLocked(a)) {
                continue;
            }
            // The combo is looked up by the first piece alone, so the second must be checked
            // against its target. If the combo for x names x as selected and y as target, x merges
            // onto y, while y onto x needs a combo of its own.
            const Ref<MergeComboData> combo = Injected<DataProviderSystem>()->GetMergeComboDataForInput(a->objectId());
            for (const Ref<GameEntity>& b : entities) {
                if (b == a || !b->isEnabled() || !combo || combo->selected != a->objectId() ||
                    combo->target != b->objectId()) {
                    continue;
                }
                GameUtils::SetSortingLayer(a, Constants::SORTING_LAYER_DEFAULT);
                // Caught ahead of isLocked, which would also reject such a piece but without the
                // log entry.
                if (!b->hasGrid() || !b->grid().pivot) {
                    Log::Error("Item doesn't have a cell...");
                    continue;
                }
                if (isLocked(b)) {
                    continue;
                }
                // The result goes to the cell of the second piece, the target. Both lists in use
                // are out of date from here on, hence the immediate return.
                Injected<MergeSystem>()->Merge(a, b, combo, b->grid().pivot);
                return true;
            }
        }
        return false;
    };
    while (attempt()) {
    }
    Log::Info("True to merge all - Finish!");
}

void ShortcutSystem::EnableWorldMap() {
    for (const char* id :
         {"ui_enable_world_map_button_map_HUD_zone", "ui_enable_camp_HUD", "ui_enable_anchor_button_HUD"}) {
        RunCommandId(id);
    }
}

void ShortcutSystem::RemoveAllClouds() {
    for (const Ref<GameEntity>& entity : Entities(GameMatcher::Cloud)) {
        // Lifting one cloud lifts its whole group, so later ones of the list may be gone.
        if (!entity->isEnabled() || !entity->hasCloud()) {
            continue;
        }
        // Kept in a local Ref, so the group tag and level id do not have to be read through the
        // entity while its group is being lifted.
        const Ref<CloudData> data = entity->cloud().data;
        if (data) {
            Injected<GridCloudSystem>()->TryUnlockCloud(data->groupTag, data->levelId, /*forced=*/true);
        }
    }
}

// The entity must have an order list. Without order data the orders are filled, but neither the
// filled command nor the completion runs.
void ShortcutSystem::FillAndComplete(const Ref<GameEntity>& entity) {
    entity->orderList().ForceFillAllOders();
    // Fetched before the command below, which may take the order list off the entity; the check
    // after it guards against that.
    const Ref<OrderListData> data = entity->orderList().data;
    if (data) {
        RunCommandId(data->onOrderFilledCommand);
    }
    if (entity->hasOrderList() && data) {
        Injected<OrderListSystem>()->CompleteOrder(entity, data);
    }
}

void ShortcutSystem::RemoveAllDeadland() {
    for (const Ref<GameEntity>& entity : Entities(GameMatcher::AllOf(GameMatcher::DeadLand, GameMatcher::OrderList))) {
        if (entity->hasOrderList()) {
            FillAndComplete(entity);
        }
    }
}

// Clears the occupants whose allowed cell types include the shop; anything else stays where it is.
void ShortcutSystem::RemoveAllSellables() {
    auto& grid = *Injected<GridService>();
    for (const Ref<GameEntity>& cell : grid.GetAllOccupiedCells()) {
        const Ref<GameEntity> occupant = cell->cell().occupant;
        if (!occupant || !occupant->hasGrid() || !Lists::Contains(occupant->grid().positionOnTypeCells, "shop")) {
            continue;
        }
        // Detached while the entity still exists, so the grid lets go of it before it is
        // destroyed.
        grid.DeAttach(occupant);
        occupant->Destroy();
    }
}

// Sets up a player partway through the game. The ship is levelled and its XP granted before
// MoveToZoneAndLevel compares the pirate level, and the crew, the weapon and the HUD commands
// follow the load request.
void ShortcutSystem::JumpToZone1Rev() {
    Injected<ShortcutSystem>()->LevelUpShip(5);
    auto& tutorials = *Injected<TutorialService>();
    tutorials.CompleteCurrentTutorial();
    for (const char* id : {"merge_and_order", "sail", "sail_island_2", "weapon_equip", "quest_reactivation_tutorial_0",
                           "quest_reactivation_tutorial_1"}) {
        // The current tutorial is completed above; these are forced by id, each without a flush of
        // its own.
        tutorials.ForceCompleteTutorial(id, /*flush=*/false);
    }
    MoveToZoneAndLevel(Constants::MAIN_LEVEL_NAME, Constants::CAMP_LEVEL_ID);
    SpawnCrew({"crew_member_harvester_w_1", "crew_member_harvester_r_1"}, /*assign=*/true);
    SpawnEquipmentOnShip("weapon_1_rarity_0_tutorial", 0);
    Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
    // An assignment, not a gain: a wallet holding 25000 ends up at 10000.
    Injected<RuntimeCurrencyDataService>()->GetRuntimeCurrencyData()->softCurrency = 10000;
    EnableWorldMap();
    for (const char* id : {"ui_enable_pvp_hud", "ui_enable_inventory_HUD", "ui_enable_object_info_HUD",
                           "ui_enable_global_chat_preview"}) {
        RunCommandId(id);
    }
    // Comes last, so the save is requested after the other changes have been started.
    Injected<LevelPersistentSystem>()->SavePlayerCurrentLevel(/*forceSave=*/false);
}

// Unlocks the zone's areas that the pirate level allows, marks the zone as current and visited,
// then loads the given level, which may differ from the zone.
void ShortcutSystem::MoveToZoneAndLevel(const std::string& zoneId, const std::string& levelId) {
    const Ref<RuntimeProgressionData> progression =
        Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData();
    auto& data = *Injected<DataProviderSystem>();
    // Stops at the first area that has no map or needs a higher pirate level, so later areas are
    // not looked at. With pirate level 6 and areas that need 1, 4 and 8, ZoneObjects_1 and
    // ZoneObjects_2 are unlocked and the third ends the loop.
    for (int area = 1; area <= 19; ++area) {
        const std::string layer = Format("ZoneObjects_{0}", area);
        const Ref<ZoneMapData> map = data.GetZoneMapDataByZoneAndLayer(zoneId, layer);
        if (!map || map->pirateLevel > progression->pirateLevel) {
            break;
        }
        progression->zoneAreasUnlocked[zoneId].push_back(layer);
    }
    const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
    player->currentZoneLevelId = zoneId;
    player->currentLevelId = zoneId;
    if (!Lists::Contains(progression->visitedZoneLevels, zoneId)) {
        progression->visitedZoneLevels.push_back(zoneId);
    }
    // The zone's own objects come from its map when the zone is next loaded.
    Injected<LevelLoaderSystem>()->LoadLevelWithLoadingScreen(levelId, /*unloadCurrentLevel=*/true);
}

// Creates a crew member for each id, and with assign also puts the new members to work on the
// ship. Without it they stay in the list of new members.
void ShortcutSystem::SpawnCrew(const std::vector<std::string>& ids, bool assign) {
    for (const std::string& id : ids) {
        const auto command = MakeRef<CommandData>();
        command->type = Constants::COMMAND_SPAWN_CREW;
        command->output = id;
        command->count = 1;
        command->createNew = true;
        Injected<CommandSystem>()->Execute({}, command, Ref<GameEntity>());
    }
    // Refreshed once after the whole batch rather than per member.
    Injected<CrewXPTierSystem>()->RefreshCrewTier();
    if (!assign) {
        return;
    }
    const Ref<RuntimeCrewData> crew = Injected<RuntimeCrewDataService>()->GetRuntimeCrewData();
    // A copy, so the loop stays valid even if one of the calls inside it changes the list of new
    // members.
    const auto newMembers = crew->newCrewMembers;
    for (const auto& member : newMembers) {
        if (!member || !Lists::Contains(ids, member->id)) {
            continue;
        }
        // The same member object goes into both lists; being active does not replace being
        // available.
        crew->availableCrewMembers.push_back(member);
        crew->activeCrewMembers.push_back(member);
        Injected<CrewObjectLoaderSystem>()->SpawnCrewMemberOnShip(member);
        // Called after the member is in the active list, so the boosts are updated with it already
        // there.
        Injected<RuntimeShipDataService>()->UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
    }
}

// Needs a free extension cell on the grid; with none, nothing is spawned or recorded.
void ShortcutSystem::SpawnEquipmentOnShip(const std::string& equipmentId, int level) {
    const Ref<GameEntity> cell = Injected<GridService>()->GetFreeCell({"extension"});
    if (!cell) {
        return;
    }
    const Ref<CommandData> command = CommandRecords::SpawnOnGrid(equipmentId, 1);
    command->level = level;
    // The piece is known only once the command has spawned it, so the ship's record is made in the
    // callback.
    Injected<CommandSystem>()->Execute([](const CommandCallback& result) { RecordSpawnedShipItem(result.spawned); },
                                       command, cell, Ref<GameEntity>());
}

// Completes the ship's orders once per missing level and pays the collected XP in one go. From
// level 2 to 5 there are three rounds, for 2, 3 and 4; rewards of 100, 150 and 200 make one AddXP
// of 450. At or above the target no round runs and AddXP gets 0.
void ShortcutSystem::LevelUpShip(int increaseTo) {
    const int shipLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->shipLevel;
    int xp = 0;
    for (int step = shipLevel; step < increaseTo; ++step) {
        // Fetched anew in each round, since completing an order may replace or change the
        // entities. Orders of other entities are filled too, but CompleteShipOrder returns 0 for
        // them.
        for (const Ref<GameEntity>& entity : Entities(GameMatcher::OrderList)) {
            if (!entity->hasOrderList()) {
                continue;
            }
            entity->orderList().ForceFillAllOders();
            xp += CompleteShipOrder(entity);
        }
    }
    AddXP(xp);
}

// Completes one order of a ship and returns its XP instead of granting it, leaving the payment to
// the caller. Other types and missing order data give 0.
int ShortcutSystem::CompleteShipOrder(const Ref<GameEntity>& entity) {
    if (entity->typeId() != Constants::OBJECT_TYPE_SHIP) {
        return 0;
    }
    const Ref<OrderListData> data = entity->orderList().data;
    if (!data) {
        return 0;
    }
    // Copied before the record is zeroed, as the copy is what the caller adds up: 120 in the
    // record becomes a return value of 120 and a record of 0.
    const int xp = data->rewardXp;
    data->rewardXp = 0;
    entity->orderList().ConsumeAllOrders();
    Injected<CommandSystem>()->Execute({}, data->onOrderCompleteCommand, entity->position(), entity);
    // The completion command may have removed the order list, so it is checked again. A resetting
    // order goes back to its first state and counts as already purchased only when it costs
    // nothing.
    if (entity->hasOrderList() && data->resetWhenCompleted) {
        entity->orderList().hasPurchased = data->scCost == 0;
        entity->orderList().currentState = OrderListState::Order;
        entity->orderList().completionTime = data->completionTime;
        Injected<OrderListSystem>()->SetOrderViewState(entity);
    }
    if (data->dontPersistWhenComplete) {
        entity->SetIsPersistLevelObject(false);
    }
    Injected<ObjectSelectorHUDSystem>()->ShowIdleHUDForEntity(entity);
    return xp;
}

// The cooldown is zeroed first, so the spawner makes its attempt with no waiting time left.
void ShortcutSystem::ResetDynamicTrade() {
    runtimePlayerDataService->GetRuntimePlayerData()->dynamicTradeCooldown = 0;
    dynamicTradeSpawnerSystem->TryInstantiateDynamicTrader();
}

// Adds or takes reputation and refreshes the bound values. Points stop at 0, so 30 with an amount
// of -50 gives 0, but there is no upper limit here.
void ShortcutSystem::AddReputation(int amount) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    progression->reputationPoints = std::max(0, progression->reputationPoints + amount);
    const int maxReputation = dataProvider->GetGameConfig()->maxReputation;
    auto& binding = *Injected<DataBindingService>();
    binding.AddData<std::string>(Constants::DATABINDING_REPUTATION_CURRENT,
                                 Format("{0:F0}", progression->reputationPoints));
    // The cast comes before the division, as 30 out of 200 would otherwise be 0 instead of 0.15. A
    // maximum of 0 gives 0 rather than a division by zero.
    binding.AddData<float>(Constants::DATABINDING_REPUTATION_PERCENTAGE,
                           maxReputation > 0 ? static_cast<float>(progression->reputationPoints) / maxReputation : 0);
    if (amount < 0) {
        // Listeners get the requested negative amount, even when the floor at 0 made the real loss
        // smaller.
        EventDispatcherService<int>::Dispatch(Constants::EVENT_ON_REPUTATION_LOST, amount);
    }
}

// A level without details counts as not PvP.
bool ShortcutSystem::IsPvpLevel() {
    const std::string levelId = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->currentLevelId;
    const Ref<LevelDetailsData> level = Injected<DataProviderSystem>()->GetLevelDetailsData(levelId);
    return level && level->isPvp;
}

// Sets hit points below zero instead of destroying the entities, leaving their removal to the code
// that handles hit points. Zone bosses are left to DestroyAllZoneBosses.
void ShortcutSystem::DestroyAllEnemyShips() {
    const auto enemies = GameMatcher::AllOf(GameMatcher::ZoneObjectStats).AnyOf(GameMatcher::Enemy, GameMatcher::Boss);
    // Opponents are spared outside PvP. In a PvP level they can be hit, provided they are also
    // marked as enemy or boss.
    const auto matcher = IsPvpLevel() ? enemies.NoneOf(GameMatcher::Ally, GameMatcher::ZoneBoss)
                                      : enemies.NoneOf(GameMatcher::Ally, GameMatcher::Opponent, GameMatcher::ZoneBoss);
    for (const Ref<GameEntity>& entity : Entities(matcher)) {
        if (!entity->isPlayer()) {
            entity->zoneObjectStats().Hp = -1;
        }
    }
}

// Does nothing in a PvP level.
void ShortcutSystem::DestroyAllZoneBosses() {
    if (IsPvpLevel()) {
        return;
    }
    for (const Ref<GameEntity>& entity :
         Entities(GameMatcher::AllOf(GameMatcher::ZoneBoss, GameMatcher::ZoneObjectStats))) {
        if (!entity->isPlayer()) {
            entity->zoneObjectStats().Hp = -1;
        }
    }
}

void ShortcutSystem::Add10000HC() {
    runtimeCurrencyDataService->GainHC(10'000);
}

void ShortcutSystem::Add100000SC() {
    runtimeCurrencyDataService->GainSC(100'000);
}

void ShortcutSystem::Add10000Plans() {
    runtimeCurrencyDataService->GainPlans(10'000);
}

// The token is granted even above the maximum. The recharge timer is then set from the new
// balance: with a maximum of 5, going from 3 to 4 restarts the full delay, while going from 5 to 6
// stops it at 0.
void ShortcutSystem::AddBattleToken() {
    runtimeCurrencyDataService->GainBattleTokens(1, /*overflow=*/true);
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    const Ref<RuntimeCurrencyData> wallet = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    wallet->battleTokensRechargeTimeLeft = wallet->battleTokensCurrency < config->pvpMaxBattleTokens
                                               ? static_cast<float>(config->pvpBattleTokenGenerationDelay)
                                               : 0;
}

// Unlike battle tokens, tickets stop at the maximum. With a maximum of 3, a wallet at 3 is left
// alone, 2 becomes 3 with the timer at 0, and 1 becomes 2 with a full delay.
void ShortcutSystem::AddInvasionTicket() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    const Ref<RuntimeCurrencyData> wallet = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    if (wallet->invasionTicketCurrency >= config->fleetInvasionMaxTickets) {
        return;
    }
    runtimeCurrencyDataService->GainInvasionTickets(1);
    wallet->invasionTicketsRechargeTimeLeft = wallet->invasionTicketCurrency < config->fleetInvasionMaxTickets
                                                  ? static_cast<float>(config->fleetInvasionTicketGenerationDelay)
                                                  : 0;
}

// A toggle: a scale below 50 goes to 50, and the next call returns to 1, whatever it was before.
// Both clocks must change together, and level persistence is off for as long as time runs fast.
void ShortcutSystem::ScaleTime() {
    if (Time::TimeScale() < FastForward) {
        Time::SetTimeScale(FastForward);
        GameTimeSystem::SetTimeScale(FastForward);
        levelPersistent->enablePersistence = false;
    } else {
        Time::SetTimeScale(1);
        GameTimeSystem::SetTimeScale(1);
        levelPersistent->enablePersistence = true;
    }
}

// Fills and completes orders, but passes over ship parts and equipment, whose orders
// ForceFillAllOrdersNoComplete does fill.
void ShortcutSystem::ForceFillAllOrders() {
    for (const Ref<GameEntity>& entity : Entities(GameMatcher::OrderList)) {
        if (entity->hasOrderList() && !entity->isShipPart() && !entity->hasGridEquipment()) {
            FillAndComplete(entity);
        }
    }
}

void ShortcutSystem::ForceFillAllOrdersNoComplete() {
    for (const Ref<GameEntity>& entity : Entities(GameMatcher::OrderList)) {
        if (entity->hasOrderList()) {
            entity->orderList().ForceFillAllOders();
        }
    }
}

// Handles only the first trade fleet found, and leaves it alone while it is locked.
void ShortcutSystem::CompleteTradeFleetOrder() {
    const auto fleets = Entities(GameMatcher::TradeFleet);
    if (fleets.empty()) {
        return;
    }
    const Ref<GameEntity>& fleet = fleets.front();
    if (fleet->tradeFleet().state == TradeFleetState::Locked) {
        return;
    }
    auto& system = *Injected<TradeFleetSystem>();
    for (const auto& slot : fleet->tradeFleet().orderSlots) {
        // The amount is raised to the target before the slot is filled and rewarded, so both calls
        // find it complete.
        slot->amount = slot->target;
        system.FillSlot(slot->id);
        system.RewardSlot(slot->id);
    }
    // Set after every slot is done and before UpdateState, which then works from the finished
    // state.
    fleet->tradeFleet().state = TradeFleetState::CompleteReady;
    system.UpdateState(/*updateGridObjectState=*/true);
    Injected<ObjectSelectorHUDSystem>()->ShowIdleHUDForEntity(fleet);
}

// Adds only islands not yet listed, so a repeated call makes no duplicates.
void ShortcutSystem::VisitAllIslands() {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    for (const Ref<LevelDetailsData>& island : dataProvider->GetAllIslandLevelDetailsData()) {
        if (island && !Lists::Contains(progression->visitedIslands, island->id)) {
            progression->visitedIslands.push_back(island->id);
        }
    }
}

// Raises the pirate level to the largest int instead of listing islands, so no level requirement
// can exceed it, including the area check in MoveToZoneAndLevel.
void ShortcutSystem::UnlockAllIslands() {
    runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel = std::numeric_limits<int>::max();
}

}  // namespace brinehold
