/*
 * Fills a new save with its starting records, once. Initialize looks for a persisted flag and, if
 * it is unset, has SetToDefault build the player, ship, progression and wallet from the game
 * config, add empty chapter, crew and conquest records, and flush them together with the flag.
 * Only then are caches cleared and the analytics references refreshed, so both steps come after
 * the new records are in the database.
 */
#include "data/runtime/DefaultDataSetupSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/CacheHandlers.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/PlayerMessages.h"
#include "data/ship/ShipBaseStats.h"
#include "data/store/DatabaseService.h"
#include "platform/async/Time.h"

namespace brinehold {
namespace {

constexpr float DeviceInfoDelay = 1;

// Current, island and previous island levels all start as the same place, so the previous island
// is filled in before the player has travelled anywhere. Invasion attempts begin at their maximum.
Ref<RuntimePlayerData> NewPlayer(const GameConfig& config) {
    const auto player = MakeRef<RuntimePlayerData>();
    player->currentLevelId = config.initialLevel;
    player->currentIslandLevelId = config.initialLevel;
    player->previousIslandLevelId = config.initialLevel;
    player->currentZoneLevelId = config.initialZoneLevel;
    player->currentShipLevelId = config.initalShip;
    player->lastSessionDate = Time::UtcNow();
    player->tribeInvasionAttempts = config.tribesMaxAttempts;
    player->tribeInvasionAttemptsRefillRemainingTime = static_cast<float>(config.tribesInvasionAttemptRefillTime);
    player->messages = {NewPlayerMessage(Constants::MAIL_TEMPLATE_ID_WELCOME_MESSAGE)};
    return player;
}

Ref<RuntimeProgressionData> NewProgression(const GameConfig& config) {
    const auto progression = MakeRef<RuntimeProgressionData>();
    progression->visitedIslands = {"island_level_0"};
    // Maps a zone level to the object layers that are open from the start. The keys and layer
    // names must match the ids used in the level data.
    progression->zoneAreasUnlocked = {
        {"zone_level_0", {Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS}},
        {"zone_level_1", {"ZoneObjects_0"}},
        {"zone_level_0_rev", {Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS}},
        {Constants::MAIN_LEVEL_NAME, {"ZoneObjects_0"}},
    };
    progression->reputationPoints = config.initialReputation;
    return progression;
}

Ref<RuntimeCurrencyData> NewWallet(const GameConfig& config) {
    const auto wallet = MakeRef<RuntimeCurrencyData>();
    wallet->softCurrency = config.initialSC;
    wallet->hardCurrency = config.initialHC;
    wallet->plansCurrency = config.initialPlans;
    // Tokens and tickets start at the configured maximum, unlike the three currencies above, which
    // have starting amounts of their own.
    wallet->battleTokensCurrency = config.pvpMaxBattleTokens;
    wallet->invasionTicketCurrency = config.fleetInvasionMaxTickets;
    return wallet;
}

}  // namespace

void DefaultDataSetupSystem::Initialize() {
    // SetToDefault persists this flag, so later launches stop here and leave the player's progress
    // alone.
    if (database->Get<bool>(Constants::DB_KEY_DEFAULT_DATA)) {
        return;
    }
    SetToDefault();
    ClearAllCaches();
    AnalyticTracker::RefreshReferences();
    // Reached only after a fresh setup, so the event is not sent again on ordinary launches.
    GameUtils::DelayedCall(this, DeviceInfoDelay, [] { AnalyticTracker::SendDeviceInfoEvent(); });
}

// Overwrites the records without looking at what is stored; the check for an existing save is in
// Initialize. The game config must be available by now, since the builders read it directly.
void DefaultDataSetupSystem::SetToDefault() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    database->SetRuntimePersistData(Constants::DB_KEY_PLAYER_DATA, NewPlayer(*config));
    database->SetRuntimePersistData(Constants::DB_KEY_SHIP_DATA, NewShip(config->initalShip));
    database->SetRuntimePersistData(Constants::DB_KEY_PROGRESSION_DATA, NewProgression(*config));
    database->SetRuntimePersistData(Constants::DB_KEY_CURRENCY_DATA, NewWallet(*config));
    database->SetRuntimePersistData(Constants::DB_KEY_CHAPTERS_PROGRESSION_DATA,
                                    MakeRef<RuntimeChaptersProgressionData>());
    database->SetRuntimePersistData(Constants::DB_KEY_CREW_DATA, MakeRef<RuntimeCrewData>());
    database->SetRuntimePersistData(Constants::DB_KEY_RUNTIME_CONQUEST_DATA, MakeRef<RuntimeConquestData>());
    database->Set(Constants::DB_KEY_DEFAULT_DATA, true, /*persist=*/true);
    // Fresh records have not been matched with the cloud, and cloud saving starts switched off.
    database->Set(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD, false, /*persist=*/true);
    database->Set(Constants::DB_KEY_CLOUD_SAVE_ENABLED, false, /*persist=*/true);
    // One flush is one transaction, so no save is ever marked as set up while it lacks a record.
    database->Flush();
}

// For a ship's deck, zoneObjectId names a row of ship stats, so the lookup goes from level to
// stats to ship. If the level, its id or the stats row is missing, the ship keeps its default
// values and is still returned, so the save gets a ship record either way.
Ref<RuntimeShipData> DefaultDataSetupSystem::NewShip(const std::string& shipLevelId) {
    const auto ship = MakeRef<RuntimeShipData>();
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(shipLevelId);
    if (!level || level->zoneObjectId.empty()) {
        return ship;
    }
    // Refers to the string inside the level record, which the level Ref keeps alive until the
    // function returns.
    const std::string& statsId = level->zoneObjectId;
    if (const auto hull = ExpectRow(dataProvider->GetZoneObjectStatsData(statsId), "ship stats", statsId)) {
        SetShipBaseStats(*ship, *hull);
    }
    return ship;
}

}  // namespace brinehold
