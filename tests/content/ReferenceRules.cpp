/*
 * Holds three lookup tables that describe how the content tables refer to each other: where names
 * are defined, which members mention them, and what a command's output names. Their entries are
 * tied together by kind strings such as "object" or "level". ShippedContent::IndexNames turns the
 * name sources into one set of names for each kind, and ShippedContent::Resolves looks a reference
 * up under its kind, where "|" separates alternatives. A kind must therefore be spelled alike in
 * all three tables, or else be one that ShippedContent handles itself, such as "sprite" or
 * "currency".
 */
#include "content/ReferenceRules.h"

namespace brinehold {
namespace {

// Alternatives for the keys of guaranteed loot. One match is enough, so a key "plans" that names
// no object, crew member, crew tier or zone object still resolves through the last alternative.
// "currency" has no entry in NameSources: IndexNames fills that kind with a fixed set of names,
// and a new currency has to be added there before loot may use it.
constexpr char Reward[] = "object|crew|crewTier|zoneObject|currency";

}  // namespace

// IndexNames walks this list and passes each entry's tables to ShippedContent::Rows, which splits
// them at spaces, and its member to TextsAt as it stands. The tables may therefore be a list, as
// with GridTables, while the member has to be one path. Each table must have been loaded by
// ShippedContent::ReadTables, since Rows looks it up with at().
const std::vector<NameSource>& NameSources() {
    // One table can feed several kinds: crew_members_data gives "crew" from objectId and
    // "crewTier" from tierId. The trailing false marks names that rows may share, as when two crew
    // members have the same tier. The index keeps names in a set, so such repeats collapse there
    // and uniqueness can't be judged from it; it takes the rows themselves. Entries with the same
    // kind would merge their names into one set, so a kind could also be spread over several
    // entries with different members.
    static const std::vector<NameSource> sources = {
        {"object", GridTables, "objectId"},
        {"objectType", GridTables, "typeId", false},
        {"tile", "tile_objects_data", "objectId"},
        {"tileType", "tile_objects_data", "typeId", false},
        {"shipPart", "off_grid_objects_data", "objectId"},
        {"cloud", "cloud_data", "gridObjectId"},
        {"command", "command_data", "id"},
        {"loot", "loot_data", "lootId"},
        {"order", "order_list_data", "id"},
        {"orderStage", "list_order_list_data", "id"},
        {"merge", "merge_combo_data", "selected"},
        {"hudRow", "object_hud_data", "objectId"},
        {"itemType", "item_types_data", "itemType"},
        {"level", "level_details_data", "id"},
        {"zoneObject", "zone_objects_data", "objectId"},
        {"stats", "zone_objects_stats_data", "statsId"},
        {"ai", "ai_config_data", "id"},
        {"boss", "zone_bosses_data", "id"},
        {"equipment", "equipments_data", "id"},
        {"weapon", "weapons_data", "id"},
        {"armor", "armors_data", "id"},
        {"pattern", "shooting_patterns_data", "id"},
        {"skirmish", "skirmishes_data", "id"},
        {"strongholdBattle", "strongholds_battle_data", "id"},
        {"strongholdUpgrade", "stronghold_upgrades_data", "upgradeId"},
        {"challenge", "challenges_data", "challengeId"},
        {"arena", "fort_arenas_data", "id"},
        {"tribe", "tribes_data", "id"},
        {"league", "pvp_league_data", "SubLeagueId"},
        {"crew", "crew_members_data", "objectId"},
        {"crewTier", "crew_members_data", "tierId", false},
        {"crewDraw", "crew_members_gotcha_data", "tag", false},
        {"skill", "crew_skill_data", "id"},
        {"skillPool", "crew_skill_pool_data", "id"},
        {"chapter", "chapters_data", "id"},
        {"task", "tasks_data", "id"},
        {"dialog", "dialog_data", "dialogId", false},
        {"shopTab", "item_shop_tab_data", "tabId"},
        {"letter", "mailbox_template_data", "objectId"},
        {"notification", "notification_template_data", "notificationId"},
        {"cameraSettings", "highlight_camera_settings_data", "id"},
        {"effect", "vfx_data", "id"},
        {"sound", "audio_data", "id"},
        {"panel", "gui_panels", "panelId"},
    };
    // The list is a function-local static, built on the first call and kept until the program
    // ends. That is why a reference can be returned and why callers may hold on to it, or to an
    // element, without a copy.
    return sources;
}

// clang-format off
const std::map<std::string, std::vector<ReferenceRule>>& ReferenceRules() {
    // "/" steps into a nested value and arrays are passed through, so "typeOrderList/Key" reaches
    // the Key of each element. Spaces separate several paths, which must be split before TextsAt,
    // as it splits only at "/". Alternatives in one kind need one match, while separate rules for
    // the same member each stand alone: a Key "wood" in typeOrderList has to be an "objectType"
    // and, through "{}_type", also a sprite "wood_type". Equipment and its weapon or armor point
    // at each other by id, so a new weapon needs a row on both sides.
    static const std::map<std::string, std::vector<ReferenceRule>> rules = {
        {GridTables, {
            {"template", "template"}, {"icon", "sprite"}, {"positionOnTypeCells", "tileType"},
            {"containObject", "object|loot"}, {"orderListId", "order"},
            {"objectId", "term", "GridObjects/{}"}, {"objectId", "term", "GridObjectsDescription/{}"},
            {"onDragEndCommand onTapCommand onDoubleTapCommand onLevelLoadCommand onDiscoverCommand onSpawnCommand "
             "onDestroyCommand onHarvestCommand onTimeoutCommand onPremiumUnlockCommand", "command"}}},
        {"tile_objects_data", {{"template", "template"}}},
        {"gui_substate", {{"activePanels", "panel"}}},
        {"off_grid_objects_data", {
            {"template", "template"}, {"orderListId", "order"}, {"objectId", "term", "GridObjects/{}"}}},
        {"locked_grid_objects_data", {{"objectId", "object"}, {"previewImage", "sprite"}}},
        {"camp_buildings_data", {{"objectId", "object"}, {"cloudId", "cloud"}}},
        {"cloud_data", {{"gridObjectId", "object"}, {"onUnlockCommand", "command"}, {"levelId", "level"}}},
        {"depots_data", {{"OnOrderCompleteCommand", "command"}}},
        {"command_data", {{"chainedCommand", "command"}, {"vfx", "effect"}, {"audioId", "sound"}}},
        {"merge_combo_data", {
            {"selected target", "object"}, {"output", "object|loot"}, {"vfx", "effect"},
            {"mergeCompleteCommand", "command"}}},
        {"order_list_data", {
            {"onOrderFilledCommand onOrderCompleteCommand onOrderUpdateCommand", "command"},
            {"objectOrderList/Key prerequisiteDiscovery", "object"}, {"typeOrderList/Key", "objectType"},
            {"typeOrderList/Key", "sprite", "{}_type"}, {"listOfTypeOrderList", "orderStage"},
            {"hintMapping/Value", "template"}, {"infoPanelID", "panel"}}},
        {"list_order_list_data", {
            {"ingredients/Key", "objectType"}, {"ingredients/Key", "sprite", "{}_type"},
            {"onCompleteCommand", "command"}}},
        {"loot_data", {{"guaranteedObjectLoot/Key", Reward}, {"chanceLootId/Key guaranteedLootId", "loot"}}},
        {"item_types_data", {{"itemType", "objectType"}, {"iconAsset", "sprite"}, {"inventoryVFX", "effect"}}},
        {"hints_data", {{"HintImage", "sprite"}, {"ItemId", "term", "Hint/{}"}}},
        {"object_hud_data", {
            {"idleHUD selectedHUD orderListDropHUD orderListDenyHUD holdSelectHUD extensionHUD", "template"},
            {"navigationIcon", "sprite"}}},
        {"trade_fleet_order_data", {{"objectOrderList/Key", "object"}, {"typeOrderList/Key", "objectType"}}},
        {"trade_fleet_loot_data", {{"id", "loot"}}},
        {"level_details_data", {
            {"zoneObjectId", "zoneObject"}, {"backgroundTemplate", "template"}, {"backgroundAudioId", "sound"},
            {"upgradeLoot", "loot"}, {"autoInvadeTribes/Key", "tribe"}, {"id", "map"}}},
        {"zone_objects_data", {
            {"template mapIconTemplate", "template"}, {"statsId", "stats"}, {"icon mapUIIcon", "sprite"},
            {"singleGroupObjectId", "zoneObject|loot"}, {"arrayGroupObjectIds", "zoneObject"},
            {"onSpawnCommand onShipCollectCommand onTimeoutCommand onDoubleTapCommand onDestroyCommand onTapCommand "
             "onLevelLoadCommand", "command"}}},
        {"zone_objects_stats_data", {
            {"aiTypeId", "ai"}, {"nextStatDurationId nextStatHealthThresholdId", "stats"},
            {"equipmentList/Key", "equipment"}}},
        {"zone_map_unlock", {{"zoneLevelId", "level"}, {"areaCloudId", "zoneObject"}, {"zoneBossId", "boss"}}},
        {"zone_bosses_data", {
            {"zoneObjectId", "zoneObject"}, {"postDiscoverStatId", "stats"}, {"rewardObjectId", "object"},
            {"name description inactiveDescription", "term"}, {"activeCloudIcon inactiveCloudIcon mapIcon", "sprite"}}},
        {"conquest_data", {{"conquerableObjects", "zoneObject"}}},
        {"equipments_data", {
            {"id", "weapon|armor"}, {"featureImage", "sprite"}, {"evolutionOutput", "object"},
            {"evolutionTypeOrder", "order"}, {"onEquipCommand", "command"}}},
        {"weapons_data", {
            {"id", "equipment"}, {"shootingPatternId", "pattern"}, {"AoeIndicatorTemplate bulletTemplate", "template"},
            {"bulletVFX bulletMissVFX bulletHitVFX", "effect"}, {"onBulletDestroyCommand", "command"}}},
        {"armors_data", {{"id", "equipment"}, {"ramSpeedVFX ramHitVFX resistVFX", "effect"}}},
        {"figureheads_data", {{"id", "object"}, {"shipSprite", "sprite"}, {"shipModel", "template"}}},
        {"salvage_level_results_data salvage_level_specialty_range_results_data", {{"rewards/Key", "itemType"}}},
        {"salvage_tier_results_data", {{"salvageTierRewards/Key", "itemType"}}},
        {"skirmishes_data", {
            {"levelDetailsId", "level"}, {"zoneObjectId zoneObjects", "zoneObject"}, {"lootId", "loot"},
            {"hudIcon panelBanner mapIcon", "sprite"}, {"name description", "term"}}},
        {"strongholds_data", {
            {"strongholdBattleIds", "strongholdBattle"}, {"buildingLevelMap/Value", "strongholdUpgrade"},
            {"strongholdId", "term", "Forts/{}"}}},
        {"strongholds_battle_data", {{"skirmishId", "skirmish"}, {"challengeIds", "challenge"}}},
        {"stronghold_upgrades_data", {{"strongholdSprite", "sprite"}}},
        {"challenges_data", {{"lootId", "loot"}}},
        {"fort_arenas_data", {
            {"tiledArena", "map"}, {"fortEquipment/Key", "equipment"}, {"ships fortId", "zoneObject"},
            {"fortTribeIcon", "sprite"}}},
        {"tribes_data", {
            {"zoneObjectId", "zoneObject"}, {"fortsWeighted/Key", "skirmish"}, {"skirmishesWeighted/Key", "skirmish"},
            {"leaderImage leaderIcon fortTribeIcon", "sprite"},
            {"tribeName tribeInvasionDescription tribeFactionText", "term"}}},
        {"fleet_invasion_data", {{"reward/Key", "object"}}},
        {"fleet_invasion_battle_data", {{"skirmishList", "skirmish"}}},
        {"pvp_league_data", {
            {"RewardId", "object"}, {"LeagueIcon", "sprite"}, {"LeagueId SubLeagueId", "term", "General/{}"}}},
        {"crew_members_data", {
            {"template", "template"}, {"icon mergeablesIcon", "sprite"}, {"mergeables", "merge"},
            {"harvestTargetVFX harvestVFX", "effect"}, {"skills", "skillPool"}}},
        {"crew_skill_pool_data", {{"skills/Key", "skill"}}},
        {"crew_members_gotcha_data", {{"crewMemberChance", "crew"}}},
        {"pirate_level_data", {{"hints", "term", "Hint/{}"}}},
        {"chapters_data", {{"tasks", "task"}, {"nextChapterIds requiredChapters", "chapter"}, {"lootId", "loot"}}},
        {"tasks_data", {{"icon", "sprite"}, {"lootId", "loot"}, {"rewardChestId", "object"}}},
        {"chest_missions_tier_mission_data", {{"tasks", "task"}}},
        {"dialog_data", {{"characterImage", "sprite"}, {"onStartCommand onCompleteCommand", "command"}}},
        {"item_shop_tab_data", {{"icon tabBacking shopBacking", "sprite"}}},
        {"item_shop_data", {{"tabType", "shopTab"}, {"image", "sprite"}}},
        {"premium_item_shop_data", {{"image amountIcon", "sprite"}, {"template", "template"}}},
        {"black_market_item_data", {{"objectId", "object"}, {"image", "sprite"}}},
        {"vfx_data", {
            {"template", "template"}, {"audioId destroyAudioId", "sound"}, {"dynamicIconSprite", "sprite"}}},
        {"audio_data", {{"assetId", "clip"}, {"template", "template"}}},
        {"mailbox_template_data", {
            {"titleKey bodyKey", "term", "Mailbox/{}"},
            {"iconKey", "sprite"}, {"rewardId", "object"}, {"command", "command"}}},
        {"notification_template_data", {{"titleKey bodyKey", "term"}}},
        {"naming_config_data", {{"crewMembersDescriptions", "term", "Crew/{}"}}},
        {"game_config_data", {
            {"initialLevel initalShip initialZoneLevel enableCloudAtZone landHealingZone", "level"},
            {"arenaSpawnPointId", "zoneObject"}, {"fightAudioId fillOrderDropAudioId", "sound"},
            {"dynamicTradeIds disabledResourceMapping/Key disabledResourceMapping/Value chestMissionTierRareRewards",
             "object"},
            {"miniMapNavigators/Value cloudTemplates", "template"},
            {"crewSkillSettings/name shipUpgradeStatsSettings/name", "term"},
            {"shipPartKeyMapping/Value", "term", "General/{}Desc"},
            {"softCurrencyRewardImage hardCurrencyRewardImage reputationRewardImage itemTypeDefaultIconSprite "
             "crewSkillSettings/icon shipUpgradeStatsSettings/icon equipmentSettings/specialities/iconPath "
             "crewTierIconMapping/Value shipPartIconMapping/Value shipPartImageMapping/Value fleetEmblemNames "
             "figureheadTypeIconMapping/Value salvageRewardIconMapping/Value", "sprite"}}},
    };
    // Keys are whole lists of tables, not always single ones. The grid rules sit under the
    // complete GridTables string, so find("chest_grid_objects_data") gives nothing; a caller has
    // to walk the map and pass each key to something that splits it, as ShippedContent::Rows does.
    // A key written twice in the initializer keeps its first rules and silently drops the second,
    // so further rules for a table belong in its existing entry.
    return rules;
}
// clang-format on

const std::map<std::string, std::string>& CommandOutputKinds() {
    // The same output member can name different things, so the kind is chosen by the command's
    // type rather than by a ReferenceRule. An output of SPAWN_ON_GRID may be an object or a loot
    // row, while one of SPAWN_CREW_GOTCHA is looked up among the tags of crew_members_gotcha_data.
    // Types without an entry have no kind here, and as the map is const, a caller must use find()
    // or contains() before relying on one.
    static const std::map<std::string, std::string> kinds = {
        {"SPAWN_ON_GRID", "object|loot"},
        {"SPAWN_ON_CLAIMED_GRID", "object"},
        {"SPAWN_IN_ISLAND", "object"},
        {"SPAWN_UNLOCKED_OBJECT", "object|crew"},
        {"SPAWN_UNLOCKED_LOOT", "object"},
        {"SPAWN_LOOT_TO_INVENTORY", "loot"},
        {"SPAWN_CREW", "crew"},
        {"SPAWN_CREW_GOTCHA", "crewDraw"},
        {"ASSIGN_LOOT", "loot"},
        {"COLLECT_FROM_ZONE", "object"},
        {"COMPLETE_ZONE", "level"},
        {"ON_SEED_TAP", "object"},
        {"START_DIALOG", "dialog"},
        {"UPDATE_SHIP", "level"},
        {"UPGRADE_WONDER", "object"},
        {"UPGRADE_ISLAND_RESOURCE_GENERATOR", "object"},
    };
    // Every kind used above has an entry in NameSources. A new one must have that too, or be
    // handled in ShippedContent::Has, whose final lookup uses at() and doesn't accept an unknown
    // kind.
    return kinds;
}

}  // namespace brinehold
