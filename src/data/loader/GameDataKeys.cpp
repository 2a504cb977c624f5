#include "data/loader/GameDataKeys.h"

#include "data/records/AllTables.h"
#include "data/store/DBData.h"

namespace brinehold {
namespace {

template <class Root>
StoredValue ReadRoot(std::string_view json, std::string_view sourceName, const JsonReadOptions& options) {
    return FromJson<Ref<Root>>(json, sourceName, options);
}

template <class Root>
GameDataKeys Table(const std::string& id, const std::string& rootKey = {}) {
    return {id, rootKey.empty() ? id + "_root" : rootKey, {TypeId::Of<Root>().Name(), &ReadRoot<Root>}};
}

}  // namespace

std::vector<GameDataKeys> GameDataKeys::All() {
    return {
        Table<AssetManifest>("asset_manifest_data"),
        Table<GameConfig>("game_config_data", "default_game_config"),
        Table<NamingConfig>("naming_config_data", "naming_config"),
        Table<AIConfigDataRoot>("ai_config_data"),
        Table<VFXDataRoot>("vfx_data"),
        Table<TileObjectDataRoot>("tile_objects_data"),
        Table<ZoneMapDataRoot>("zone_map_unlock"),
        Table<GridObjectDataRoot>("resource_grid_objects_data"),
        Table<GridObjectDataRoot>("chest_grid_objects_data"),
        Table<GridObjectDataRoot>("equipment_grid_objects_data"),
        Table<GridObjectDataRoot>("ship_grid_objects_data"),
        Table<CommandDataRoot>("command_data"),
        Table<MergeComboDataRoot>("merge_combo_data", "merge_combo_root"),
        Table<OrderListDataRoot>("order_list_data"),
        Table<TradeFleetOrderDataRoot>("trade_fleet_order_data"),
        Table<TradeFleetLootDataRoot>("trade_fleet_loot_data"),
        Table<FleetInvasionDataRoot>("fleet_invasion_data"),
        Table<FleetInvasionBattleDataRoot>("fleet_invasion_battle_data"),
        Table<LevelDetailsDataRoot>("level_details_data"),
        Table<SceneObjectHUDDataRoot>("object_hud_data"),
        Table<LootDataRoot>("loot_data"),
        Table<ZoneObjectsDataRoot>("zone_objects_data"),
        Table<ZoneObjectStatsDataRoot>("zone_objects_stats_data"),
        Table<DialogDataRoot>("dialog_data"),
        Table<CrewMembersDataRoot>("crew_members_data"),
        Table<CrewFusionDataRoot>("crew_fusion_data"),
        Table<ItemShopTabDataRoot>("item_shop_tab_data"),
        Table<ItemShopDataRoot>("item_shop_data"),
        Table<PremiumItemShopDataRoot>("premium_item_shop_data"),
        Table<CrewMembersGotchaDataRoot>("crew_members_gotcha_data"),
        Table<CloudDataRoot>("cloud_data"),
        Table<CrewXpTierDataRoot>("crew_xp_tier_data"),
        Table<FortArenasDataRoot>("fort_arenas_data"),
        Table<EquipmentsDataRoot>("equipments_data"),
        Table<FigureheadDataRoot>("figureheads_data"),
        Table<WeaponsDataRoot>("weapons_data"),
        Table<ArmorsDataRoot>("armors_data"),
        Table<ShootingPatternsDataRoot>("shooting_patterns_data"),
        Table<SkirmishesDataRoot>("skirmishes_data"),
        Table<ZoneBossesDataRoot>("zone_bosses_data"),
        Table<StrongholdDataRoot>("strongholds_data"),
        Table<StrongholdBattleDataRoot>("strongholds_battle_data"),
        Table<ChallengeDataRoot>("challenges_data"),
        Table<StrongholdUpgradeDataRoot>("stronghold_upgrades_data"),
        Table<ChaptersDataRoot>("chapters_data"),
        Table<QuestsDataRoot>("quests_data"),
        Table<TasksDataRoot>("tasks_data"),
        Table<TierMissionDataRoot>("chest_missions_tier_mission_data"),
        Table<HintsDataRoot>("hints_data"),
        Table<PirateLevelDataRoot>("pirate_level_data"),
        Table<DepotsDataRoot>("depots_data"),
        Table<CrewSkillPoolDataRoot>("crew_skill_pool_data"),
        Table<CrewSkillDataRoot>("crew_skill_data"),
        Table<GUIPanelsRoot>("gui_panels"),
        Table<GUIStatesRoot>("gui_state"),
        Table<GUISubstateRoot>("gui_substate"),
        Table<AvailableTutorialsRoot>("tutorials_data"),
        Table<AvailableTutorialStepsRoot>("tutorial_steps_data"),
        Table<LockedGridObjectsDataRoot>("locked_grid_objects_data"),
        Table<BlackMarketItemDataRoot>("black_market_item_data"),
        Table<TribesDataRoot>("tribes_data"),
        Table<SalvageLevelResultsDataRoot>("salvage_level_results_data"),
        Table<SalvageTierResultsDataRoot>("salvage_tier_results_data"),
        Table<SalvageLevelSpecialtyRangeResultsDataRoot>("salvage_level_specialty_range_results_data"),
        Table<PvpLeagueDataRoot>("pvp_league_data"),
        Table<AudioDataRoot>("audio_data"),
        Table<OffGridObjectDataRoot>("off_grid_objects_data"),
        Table<NotificationTemplateDataRoot>("notification_template_data"),
        Table<MailTemplateDataRoot>("mailbox_template_data"),
        Table<ItemTypeDataRoot>("item_types_data"),
        Table<ListOfTypeOrderListDataRoot>("list_order_list_data"),
        Table<HighlightCameraSettingsDataRoot>("highlight_camera_settings_data"),
        Table<CampBuildingsDataRoot>("camp_buildings_data"),
        Table<ConquestDataRoot>("conquest_data"),
    };
}

}  // namespace brinehold
