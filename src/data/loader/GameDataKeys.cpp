/*
 * Lists the static tables that the loader handles, tying each one's save key to the key for its
 * parsed root and to a reader for its type. The root types are known only while this list is
 * built. After that each reader is a plain function pointer with a common signature, so DataLoader
 * can treat all tables alike in one loop. A table's key carries it through both phases: it holds
 * the address, then the text, and the root goes under the second key.
 */
#include "data/loader/GameDataKeys.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/AllTables.h"
#include "data/store/DBData.h"

namespace brinehold {
namespace {

// One instance exists for each root type. The type appears only in the body, not in the signature,
// which is what lets all instances share one pointer type. A parse failure is not caught here; the
// loader's Deserialize catches JsonError and reports it with the table's name.
template <class Root>
StoredValue ReadRoot(std::string_view json, std::string_view sourceName, const JsonReadOptions& options) {
    // The root is wrapped as a Ref<Root> inside the StoredValue, so code that takes it from the
    // store should ask for Ref<Root>, not for Root.
    return FromJson<Ref<Root>>(json, sourceName, options);
}

// Without a root key, or with an empty one, the root goes under the id with "_root" added: the id
// "x" gives "x_root". The root key must differ from the id. If they were the same, StoreAll would
// put the parsed root where the text was, and the next data phase could not read that text again.
template <class Root>
GameDataKeys Table(const std::string& id, const std::string& rootKey = {}) {
    // The type's name serves the progress text and the error report, while the pointer does the
    // reading. Several tables may share one root type, as the four with GridObjectDataRoot do;
    // they then show the same name in the second pass and are told apart by their keys.
    return {id, rootKey.empty() ? id + "_root" : rootKey, {TypeId::Of<Root>().Name(), &ReadRoot<Root>}};
}

}  // namespace

// Builds a new list at each call, which is why DataLoader keeps the first one. Its order is the
// order in which texts are loaded, parsed and stored, and each row adds two steps to the progress
// bar.
std::vector<GameDataKeys> GameDataKeys::All() {
    // A new table needs a row here and an entry in the manifest whose id equals the row's first
    // key, since LoadTableText looks up the address under that key. Each row needs a first key of
    // its own, because loading replaces the address with the text and a second row with the same
    // key would take that text for an address. GameConfig, NamingConfig and MergeComboDataRoot
    // name their root keys outright, so adding "_root" to their ids does not lead to their roots.
    return {
        Table<AssetManifest>(Constants::DB_KEY_ASSET_MANIFEST_DATA),
        Table<GameConfig>(Constants::DB_KEY_GAME_CONFIG, Constants::DB_KEY_DEFAULT_GAME_CONFIG),
        Table<NamingConfig>(Constants::DB_KEY_NAMING_CONFIG_DATA, Constants::DB_KEY_NAMING_CONFIG),
        Table<AIConfigDataRoot>(Constants::DB_KEY_AI_CONFIG_DATA),
        Table<VFXDataRoot>(Constants::DB_KEY_VFX_DATA),
        Table<TileObjectDataRoot>(Constants::DB_KEY_TILE_OBJECT_DATA),
        Table<ZoneMapDataRoot>(Constants::DB_KEY_ZONE_MAP_DATA),
        Table<GridObjectDataRoot>(Constants::DB_KEY_RESOURCE_GRID_OBJECT_DATA),
        Table<GridObjectDataRoot>(Constants::DB_KEY_CHEST_GRID_OBJECT_DATA),
        Table<GridObjectDataRoot>(Constants::DB_KEY_EQUIPMENT_GRID_OBJECT_DATA),
        Table<GridObjectDataRoot>(Constants::DB_KEY_SHIP_GRID_OBJECT_DATA),
        Table<CommandDataRoot>(Constants::DB_KEY_COMMAND_DATA),
        Table<MergeComboDataRoot>(Constants::DB_KEY_MERGE_COMBO_DATA, Constants::DB_KEY_MERGE_COMBO_DATA_ROOT),
        Table<OrderListDataRoot>(Constants::DB_KEY_ORDER_LIST_DATA),
        Table<TradeFleetOrderDataRoot>(Constants::DB_KEY_TRADE_FLEET_ORDER_DATA),
        Table<TradeFleetLootDataRoot>(Constants::DB_KEY_TRADE_FLEET_LOOT_DATA),
        Table<FleetInvasionDataRoot>(Constants::DB_KEY_FLEET_INVASION_DATA),
        Table<FleetInvasionBattleDataRoot>(Constants::DB_KEY_FLEET_INVASION_BATTLE_DATA),
        Table<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA),
        Table<SceneObjectHUDDataRoot>(Constants::DB_KEY_GAME_OBJECTS_HUD_DATA),
        Table<LootDataRoot>(Constants::DB_KEY_LOOT_DATA),
        Table<ZoneObjectsDataRoot>(Constants::DB_KEY_ZONE_OBJECT_DATA),
        Table<ZoneObjectStatsDataRoot>(Constants::DB_KEY_ZONE_OBJECTS_STATS_DATA),
        Table<DialogDataRoot>(Constants::DB_KEY_DIALOG_DATA),
        Table<CrewMembersDataRoot>(Constants::DB_KEY_CREW_MEMBERS_DATA),
        Table<CrewFusionDataRoot>(Constants::DB_KEY_CREW_FUSION_DATA),
        Table<ItemShopTabDataRoot>(Constants::DB_KEY_ITEM_SHOP_TAB_DATA),
        Table<ItemShopDataRoot>(Constants::DB_KEY_ITEM_SHOP_DATA),
        Table<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA),
        Table<CrewMembersGotchaDataRoot>(Constants::DB_KEY_CREW_MEMBERS_GOTCHA_DATA),
        Table<CloudDataRoot>(Constants::DB_KEY_STAR_CLOUD_DATA),
        Table<CrewXpTierDataRoot>(Constants::DB_KEY_CREW_XP_TIER_DATA),
        Table<FortArenasDataRoot>(Constants::DB_KEY_FORT_ARENAS_DATA),
        Table<EquipmentsDataRoot>(Constants::DB_KEY_EQUIPMENTS_DATA),
        Table<FigureheadDataRoot>(Constants::DB_KEY_FIGUREHEADS_DATA),
        Table<WeaponsDataRoot>(Constants::DB_KEY_WEAPONS_DATA),
        Table<ArmorsDataRoot>(Constants::DB_KEY_ARMORS_DATA),
        Table<ShootingPatternsDataRoot>(Constants::DB_KEY_SHOOTING_PATTERN_DATA),
        Table<SkirmishesDataRoot>(Constants::BD_KEY_SKIRMISHES_DATA),
        Table<ZoneBossesDataRoot>(Constants::BD_KEY_ZONE_BOSSES_DATA),
        Table<StrongholdDataRoot>(Constants::BD_KEY_STRONGHOLDS_DATA),
        Table<StrongholdBattleDataRoot>(Constants::BD_KEY_STRONGHOLD_BATTLE_DATA),
        Table<ChallengeDataRoot>(Constants::BD_KEY_CHALLENGES_DATA),
        Table<StrongholdUpgradeDataRoot>(Constants::DB_KEY_STRONGHOLD_UPGRADES_DATA),
        Table<ChaptersDataRoot>(Constants::DB_KEY_CHAPTERS_DATA),
        Table<QuestsDataRoot>(Constants::DB_KEY_QUESTS_DATA),
        Table<TasksDataRoot>(Constants::DB_KEY_TASKS_DATA),
        Table<TierMissionDataRoot>(Constants::DB_KEY_CHEST_MISSIONS_TIER_MISSION_DATA),
        Table<HintsDataRoot>(Constants::DB_KEY_HINTS_DATA),
        Table<PirateLevelDataRoot>(Constants::DB_KEY_PIRATE_LEVEL_DATA),
        Table<DepotsDataRoot>(Constants::DB_KEY_DEPOTS_DATA),
        Table<CrewSkillPoolDataRoot>(Constants::DB_KEY_CREW_SKILL_POOL_DATA),
        Table<CrewSkillDataRoot>(Constants::DB_KEY_CREW_SKILL_DATA),
        Table<GUIPanelsRoot>(Constants::DB_KEY_GUI_PANELS),
        Table<GUIStatesRoot>(Constants::DB_KEY_GUI_STATE),
        Table<GUISubstateRoot>(Constants::DB_KEY_GUI_SUBSTATE),
        Table<AvailableTutorialsRoot>(Constants::DB_KEY_TUTORIALS_DATA),
        Table<AvailableTutorialStepsRoot>(Constants::DB_KEY_TUTORIAL_STEPS_DATA),
        Table<LockedGridObjectsDataRoot>(Constants::DB_KEY_LOCKED_GRID_OBJECTS_DATA),
        Table<BlackMarketItemDataRoot>(Constants::DB_KEY_BLACK_MARKET_ITEM_DATA),
        Table<TribesDataRoot>(Constants::BD_KEY_TRIBES_DATA),
        Table<SalvageLevelResultsDataRoot>(Constants::DB_KEY_SALVAGE_LEVEL_RESULTS_DATA),
        Table<SalvageTierResultsDataRoot>(Constants::DB_KEY_SALVAGE_TIER_RESULTS_DATA),
        Table<SalvageLevelSpecialtyRangeResultsDataRoot>(Constants::DB_KEY_SALVAGE_LEVEL_SPECIALTY_RANGE_RESULTS_DATA),
        Table<PvpLeagueDataRoot>(Constants::DB_KEY_PVP_LEAGUE_DATA),
        Table<AudioDataRoot>(Constants::DB_KEY_AUDIO_DATA),
        Table<OffGridObjectDataRoot>(Constants::DB_KEY_OFF_GRID_DATA),
        Table<NotificationTemplateDataRoot>(Constants::DB_KEY_NOTIFICATION_TEMPLATE_DATA),
        Table<MailTemplateDataRoot>(Constants::DB_KEY_MAILBOX_TEMPLATE_DATA),
        Table<ItemTypeDataRoot>(Constants::DB_KEY_ITEM_TYPES_DATA),
        Table<ListOfTypeOrderListDataRoot>(Constants::DB_KEY_LIST_ORDER_LIST_DATA),
        Table<HighlightCameraSettingsDataRoot>(Constants::DB_KEY_HIGHLIGHT_CAMERA_SETTINGS_DATA),
        Table<CampBuildingsDataRoot>(Constants::DB_KEY_CAMP_BUILDINGS_CONFIG),
        Table<ConquestDataRoot>(Constants::DB_KEY_CONQUEST_DATA),
    };
}

}  // namespace brinehold
