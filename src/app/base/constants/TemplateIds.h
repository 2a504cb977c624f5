/*
 * Gives compile-time names to the strings that pick view templates, sprites, letters and
 * notifications; nothing here runs. The constants are inline constexpr char arrays, so the sources
 * that include them share one object per constant, and each converts to std::string_view without
 * allocating. Comparing two of them with == compares addresses, not characters, so wrap one side
 * in std::string_view first. The quoted text is what reaches the code that uses an id, and in a
 * number of places it differs from the constant's name, so search for both.
 */
#pragma once

/// Ids of the templates that views, letters and notices are made from.
namespace brinehold::Constants {

// View templates
inline constexpr char TEMPLATE_PATH_MARKER[] = "template_path_marker";
inline constexpr char TEMPLATE_EQUIPMENT[] = "template_equipment";
inline constexpr char TEMPLATE_BULLET[] = "template_bullet";
inline constexpr char TEMPLATE_ISLAND_LINE_CONNECTOR[] = "template_island_line_connector";
// The number belongs to the id: evolve and harvest each have a 32 and a 64 text, which makes four
// separate ids. Changing the size means passing another constant.
inline constexpr char TEMPLATE_ICON_EVOLVE_WORKER_32[] = "template_icon_evolve_worker_32";
inline constexpr char TEMPLATE_ICON_HARVEST_WORKER_32[] = "template_icon_harvest_worker_32";
inline constexpr char TEMPLATE_ICON_EVOLVE_WORKER_64[] = "template_icon_evolve_worker_64";
inline constexpr char TEMPLATE_ICON_HARVEST_WORKER_64[] = "template_icon_harvest_worker_64";
inline constexpr char TEMPLATE_BLACK_MARKET_ITEM_COMPONENT[] = "template_black_market_item_component";
inline constexpr char TEMPLATE_PVP_PLAYER_CARD_COMPONENT[] = "template_pvp_player_card_component";
inline constexpr char TEMPLATE_PVP_EQUIPMENT_CARD_COMPONENT[] = "template_pvp_equipment_card_component";
inline constexpr char TEMPLATE_PVP_FIGUREHEAD_CARD_COMPONENT[] = "template_pvp_figurehead_card_component";
inline constexpr char TEMPLATE_PVP_CREW_CARD_COMPONENT[] = "template_pvp_crew_card_component";
inline constexpr char TEMPLATE_PVP_SUB_LEAGUE_CARD_COMPONENT[] = "template_pvp_sub_league_card_component";
inline constexpr char TEMPLATE_PVP_LEAGUE_CARD_COMPONENT[] = "template_pvp_league_card_component";
inline constexpr char TEMPLATE_PVP_LEADERBOARD_CARD_COMPONENT[] = "template_pvp_leaderboard_card_component";
inline constexpr char TEMPLATE_PVP_BATTLELOG_CARD_COMPONENT[] = "template_pvp_battlelog_card_component";
inline constexpr char TEMPLATE_CHAT_MESSAGE_COMPONENT[] = "template_chat_message_component";
inline constexpr char TEMPLATE_CHAT_LOCAL_MESSAGE_COMPONENT[] = "template_chat_local_message_component";
inline constexpr char TEMPLATE_CONNECTION_SERVICE_COMPONENT[] = "template_connection_service_component";
inline constexpr char TEMPLATE_UPGRADED_STAT_COMPONENT[] = "template_upgraded_stat_component";
inline constexpr char TEMPLATE_MAILBOX_MAIL_COMPONENT[] = "template_mailbox_mail_component";
inline constexpr char TEMPLATE_FLEET_EMBLEM[] = "template_fleet_emblem";
inline constexpr char TEMPLATE_FLEET_CARD_COMPONENT[] = "template_fleet_card_component";
inline constexpr char TEMPLATE_FLEET_INVASION_REWARD_CHEST_COMPONENT[] =
    "template_fleet_invasion_reward_chest_component";
inline constexpr char TEMPLATE_FLEET_INVASION_REWARD_CARD_COMPONENT[] = "template_fleet_invasion_reward_card_component";
inline constexpr char TEMPLATE_CREW_BOOST_INFO_COMPONENT[] = "template_crew_boost_info_component";
inline constexpr char TEMPLATE_CREW_CARD_COMPONENT[] = "template_crew_card_component";
inline constexpr char TEMPLATE_CREW_EVOLVABLE_ITEM_COMPONENT[] = "template_crew_evolvable_item_component";
// Differs from `TEMPLATE_CREW_BOOST_INFO_COMPONENT` by "card_" alone, and from the icon id below
// by "icon_" alone, so check the whole text when swapping one for another.
inline constexpr char TEMPLATE_CREW_CARD_BOOST_INFO_COMPONENT[] = "template_crew_card_boost_info_component";
inline constexpr char TEMPLATE_CREW_CARD_BOOST_INFO_ICON_COMPONENT[] = "template_crew_card_boost_info_icon_component";
inline constexpr char TEMPLATE_CREW_EMPTY_SLOT_COMPONENT[] = "template_crew_empty_slot_component";
inline constexpr char TEMPLATE_STAT_COMPONENT[] = "template_stat_component";
inline constexpr char TEMPLATE_ORDER_STAT_COMPONENT[] = "template_order_stat_component";
inline constexpr char TEMPLATE_RPS_STAT_COMPONENT[] = "template_rps_stat_component";
inline constexpr char TEMPLATE_EQUIPMENT_CARD_COMPONENT[] = "template_equipment_card_component";
inline constexpr char TEMPLATE_EQUIPMENT_EMPTY_SLOT_COMPONENT[] = "template_equipment_empty_slot_component";
inline constexpr char TEMPLATE_FIGUREHEAD_CARD_COMPONENT[] = "template_figurehead_card_component";
inline constexpr char TEMPLATE_FIGUREHEAD_EMPTY_SLOT_COMPONENT[] = "template_figurehead_empty_slot_component";
inline constexpr char TEMPLATE_EQUIPMENT_STAT_COMPONENT[] = "template_equipment_stat_component";
inline constexpr char TEMPLATE_RELOAD_SLOT_COMPONENT[] = "template_reload_slot_component";
// The plain id has no kind in it; the crew and equipment ids below insert "crew_" or "equipment_"
// after "template_".
inline constexpr char TEMPLATE_LOCKED_OBJECT_CONTENT_COMPONENT[] = "template_locked_object_content_component";
inline constexpr char TEMPLATE_CREW_LOCKED_OBJECT_CONTENT_COMPONENT[] = "template_crew_locked_object_content_component";
inline constexpr char TEMPLATE_EQUIPMENT_LOCKED_OBJECT_CONTENT_COMPONENT[] =
    "template_equipment_locked_object_content_component";
inline constexpr char TEMPLATE_UPGRADED_EQUIPMENT_STAT_COMPONENT[] = "template_upgraded_equipment_stat_component";
inline constexpr char TEMPLATE_UPGRADE_ANIMATION_BACKGROUND[] = "template_upgrade_animation_background";
inline constexpr char TEMPLATE_PREMIUM_REWARD_TAB[] = "template_premium_reward_tab";
inline constexpr char TEMPLATE_FLEET_MEMBER_CARD_COMPONENT[] = "template_fleet_member_card_component";
inline constexpr char TEMPLATE_QUEST_COMPONENT[] = "template_quest_component";
inline constexpr char TEMPLATE_POINT_INTEREST_PIVOT[] = "template_point_of_interest_pivot";
// The text says "league_reward" where the constant says REWARD_CARD. It is a different id from
// `TEMPLATE_PVP_LEAGUE_CARD_COMPONENT`, whose text ends in "league_card_component".
inline constexpr char TEMPLATE_PVP_REWARD_CARD_COMPONENT[] = "template_pvp_league_reward_component";
// The text names a fleet message, not a notification, so a search for "notification" in template
// data will not lead here.
inline constexpr char TEMPLATE_CHAT_NOTIFICATION_MESSAGE_COMPONENT[] = "template_chat_fleet_message_component";
// From here to the task container the constants end in _COMPONENT but their texts do not. An id
// therefore cannot be derived by lowercasing the constant's name: that would give
// "template_quest_reward_item_component", while the real text is "template_quest_reward_item".
inline constexpr char TEMPLATE_QUEST_REWARD_ITEM_COMPONENT[] = "template_quest_reward_item";
inline constexpr char TEMPLATE_FORT_REWARD_ITEM_COMPONENT[] = "template_fort_reward_item";
inline constexpr char TEMPLATE_QUEST_SPECIAL_REWARD_ITEM_COMPONENT[] = "template_quest_special_reward_item";
inline constexpr char TEMPLATE_TASK_CONTAINER_COMPONENT[] = "template_task_container";
// This text and the four after it lack the "template_" prefix, so a filter on that prefix passes
// them over. The capital S counts too, as string comparison is case-sensitive.
inline constexpr char TEMPLATE_DIFFICULTY_COMPONENT[] = "Stronghold_difficulty_component";
inline constexpr char TEMPLATE_TIMER_REWARD_COMPONENT[] = "Stronghold_timed_rewards";
inline constexpr char TEMPLATE_CHEST_MISSION_TOOLTIP_ACTIVE[] = "Chest_mission_tooltip_active";
inline constexpr char TEMPLATE_CHEST_MISSION_TOOLTIP_INACTIVE[] = "Chest_mission_tooltip_inactive";
// Starts with a small s, unlike the two "Stronghold_" ids above, so the three share no common
// prefix.
inline constexpr char TEMPLATE_STRONGHOLD_CHALLENGE_COMPONENT[] = "stronghold_objectives";

// Sprites and textures
inline constexpr char TEXTURE_ISLAND_TERRITORY_SHAPE[] = "island_territory_shape";
inline constexpr char SPRITE_UI_ICON_SC[] = "ui_icon_sc";
inline constexpr char SPRITE_UI_ICON_HC[] = "ui_icon_hc";
inline constexpr char SPRITE_UI_ICON_REPUTATION[] = "ui_icon_reputation";
inline constexpr char SPRITE_UI_ICON_XP_REWARD[] = "ui_icon_xp_reward";
// Icon ids cannot be built from the currency ids in WorldIds.h. "ui_icon_" plus "sc" happens to
// give `SPRITE_UI_ICON_SC`, but "ui_icon_" plus "plans" gives "ui_icon_plans", while the text here
// is "depot_plans".
inline constexpr char SPRITE_UI_ICON_PLANS[] = "depot_plans";
// Difficulty icons are numbered from 1 to 5. A zero-based index needs one added before it is
// matched to a suffix: index 0 goes with "_1" and index 4 with "_5".
inline constexpr char SPRITE_STRONGHOLD_DIFFICULTY_1_ICON[] = "ui_map_stronghold_difficulty_1";
inline constexpr char SPRITE_STRONGHOLD_DIFFICULTY_2_ICON[] = "ui_map_stronghold_difficulty_2";
inline constexpr char SPRITE_STRONGHOLD_DIFFICULTY_3_ICON[] = "ui_map_stronghold_difficulty_3";
inline constexpr char SPRITE_STRONGHOLD_DIFFICULTY_4_ICON[] = "ui_map_stronghold_difficulty_4";
inline constexpr char SPRITE_STRONGHOLD_DIFFICULTY_5_ICON[] = "ui_map_stronghold_difficulty_5";

// Mailbox letters
inline constexpr char MAIL_TEMPLATE_ID_UPDATE_SHIP_REWARD[] = "updateShipReward";
inline constexpr char MAIL_TEMPLATE_ID_SKIRMISH_REWARD[] = "skirmishReward";
inline constexpr char MAIL_TEMPLATE_ID_NO_ROOM[] = "noRoom";
// The constant speaks of the boss's defeat and the text of the player's victory; both mean the
// same outcome.
inline constexpr char MAIL_TEMPLATE_ID_ZONE_BOSS_DEFEAT_REWARD[] = "zoneBossVictoryMail";
inline constexpr char MAIL_TEMPLATE_ID_PVP_REWARD[] = "pvpReward";
inline constexpr char MAIL_TEMPLATE_ID_DAILY_CHEST[] = "dailyChest";
inline constexpr char MAIL_TEMPLATE_ID_STORY_QUEST_REWARD[] = "storyQuestReward";
inline constexpr char MAIL_TEMPLATE_ID_WELCOME_MESSAGE[] = "welcomeMessage";
inline constexpr char MAIL_TEMPLATE_ID_STARTER_MESSAGE[] = "starterPackReward";
// Holds the same text as `MAIL_TEMPLATE_ID_UPDATE_SHIP_REWARD`, so both constants select one
// letter. Code that compares a letter's id cannot tell which of the two was used, and a change to
// one text splits them.
inline constexpr char MAIL_TEMPLATE_ID_UPDATE_SHIP_MESSAGE[] = "updateShipReward";
inline constexpr char MAIL_TEMPLATE_ID_FLEET_BUILDING_MESSAGE[] = "fleetBuildingMessage";
inline constexpr char MAIL_TEMPLATE_ID_FLEET_KICK_MESSAGE[] = "fleetKickMessage";
inline constexpr char MAIL_TEMPLATE_ID_INVASION_REWARD_MESSAGE[] = "invasionReward";
inline constexpr char MAIL_TEMPLATE_ID_WHEEL_MAKER_BUILDING_MESSAGE[] = "wheelMakerMigratorReward";
// Not a whole id: it ends in an underscore and needs a suffix, so "7" would make
// "newVersionMessage_7". Build it through std::string, since two char arrays cannot be added. When
// testing for the prefix, count 18 characters; sizeof gives 19 because it includes the terminator.
inline constexpr char MAIL_TEMPLATE_ID_NEW_VERSION_MESSAGE_PREFIX[] = "newVersionMessage_";
// The three wonder letters follow one pattern, "migrator_" plus the kind plus "WonderMail", and
// the kinds are spelled like the `STRONGHOLD_TYPE_` texts in WorldIds.h. With "pierce" this gives
// "migrator_pierceWonderMail".
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_MOVED_OBJECTS_WONDER_PIERCE_TEMPLATE[] = "migrator_pierceWonderMail";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_MOVED_OBJECTS_WONDER_BLAST_TEMPLATE[] = "migrator_blastWonderMail";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_MOVED_OBJECTS_WONDER_IMPACT_TEMPLATE[] = "migrator_impactWonderMail";
// Has no "Mail" ending, unlike the wonder and seed generator letters, so the pattern of those ids
// does not carry over.
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_MOVED_OBJECTS_FORTS_TEMPLATE[] = "migrator_Forts";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_MOVED_OBJECTS_SEED_GENERATOR_TEMPLATE[] = "migrator_SeedGeneratorMail";
// Lacks the "migrator_" prefix, as does the wheel maker letter above. Code that groups these
// letters by prefix has to name both separately.
inline constexpr char MAIL_TEMPLATE_ID_PATCHER_MOVED_OBJECTS_MISSING_BUILDING_TEMPLATE[] =
    "missingCampBuildingsPatcher";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_FURNACE_CONVERTER_MESSAGE[] = "migrator_Furnace";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_WORKSHOP_CONVERTER_MESSAGE[] = "migrator_Workshop";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_BAKERY_CONVERTER_MESSAGE[] = "migrator_Bakery";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_IRG_NODES_MESSAGE[] = "migrator_IRG";
// The 025 in this and the next two constants is not in their texts, so the id itself tells nothing
// about it.
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_025_WOOD_RESOURCE_NODES_MESSAGE[] = "migrator_Wood_Nodes";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_025_IRON_RESOURCE_NODES_MESSAGE[] = "migrator_Iron_Nodes";
inline constexpr char MAIL_TEMPLATE_ID_MIGRATION_025_CLOTH_RESOURCE_NODES_MESSAGE[] = "migrator_Cloth_Nodes";

// Local notifications
inline constexpr char NOTIFICATION_TEMPLATE_ID_GENERAL[] = "general";
inline constexpr char NOTIFICATION_TEMPLATE_ID_SHIP_UPGRADE[] = "ship_upgrade";
inline constexpr char NOTIFICATION_TEMPLATE_ID_SHIP_HEALTH[] = "ship_health";
inline constexpr char NOTIFICATION_TEMPLATE_ID_PVP_BATTLE_TOKENS[] = "pvp_battle_tokens";
inline constexpr char NOTIFICATION_TEMPLATE_ID_FLEET_INVASION_STARTED[] = "fleet_invasion_started";
inline constexpr char NOTIFICATION_TEMPLATE_ID_FLEET_INVASION_ENDED[] = "fleet_invasion_ended";

}  // namespace brinehold::Constants
