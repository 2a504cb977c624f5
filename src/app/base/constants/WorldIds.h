/*
 * Names the strings that identify layers, tiles, objects, resources, levels, currencies and
 * tutorials; it holds constants only and keeps no state. The same text can stand for different
 * things in different groups: "ship" is both a tile id and an object type, so the text means
 * something only together with the field it came from. Several constants also share one text
 * within the object groups, and a comparison cannot tell those apart. Matching is by exact
 * characters, and the groups mix snake case, camel case and capitals, so copy the constant and do
 * not retype its text.
 */
#pragma once

/// Kinds and ids of the things on islands and at sea, as the static tables and maps name them.
namespace brinehold::Constants {

// Sorting layers and physics layers
inline constexpr char SORTING_LAYER_DEFAULT[] = "Default";
inline constexpr char SORTING_LAYER_DRAG[] = "Drag";
inline constexpr char SORTING_LAYER_BELOW_DRAG_ABOVE_GRID[] = "BelowDragAboveGrid";
inline constexpr char SORTING_LAYER_ABOVE_DRAG[] = "AboveDrag";
inline constexpr char SORTING_LAYER_IN_GAME_UI[] = "InGameUI";
// The `LAYER_MASK_` names belong to the physics layers and the `SORTING_LAYER_` names to drawing.
// Both are plain char arrays, so the compiler will not notice when one is passed in place of the
// other.
inline constexpr char LAYER_MASK_ZONE_OBJECT[] = "ZoneObject";
inline constexpr char LAYER_MASK_ZONE_CLOUD[] = "ZoneCloud";
inline constexpr char LAYER_MASK_ZONE_ISLAND[] = "ZoneIsland";
inline constexpr char LAYER_MASK_INVISIBLE_WALL[] = "InvisibleWall";
// A sorting layer despite its place after the physics layers; its text ends in "Layer", which the
// other sorting layer names do not.
inline constexpr char SORTING_LAYER_HIGHLIGHT_LAYER[] = "HighlightLayer";

// Tiles and their highlights
inline constexpr char TILE_GRID_ID[] = "grid";
inline constexpr char TILE_TAVERN_ID[] = "tavern";
inline constexpr char TILE_SHOP_ID[] = "shop";
inline constexpr char TILE_SALVAGE_ID[] = "salvage";
inline constexpr char TILE_TRADE_ID[] = "trade";
inline constexpr char TILE_SHIP_ID[] = "ship";
inline constexpr char TILE_EXTENSION_ID[] = "extension";
// The tile's text is "figurehead_holder", while the object type further down is plain
// "figurehead".
inline constexpr char TILE_FIGUREHEAD_ID[] = "figurehead_holder";
// The medium tile has no number and the large one ends in "_2". A prefix test for
// "figurehead_tile" therefore accepts both; compare the whole text to tell the sizes apart.
inline constexpr char TILE_FIGUREHEAD_MEDIUM_ID[] = "figurehead_tile";
inline constexpr char TILE_FIGUREHEAD_LARGE_ID[] = "figurehead_tile_2";
inline constexpr char TILE_SEA_ID[] = "sea";
inline constexpr char TILE_EMPTY_ID[] = "empty";
// These highlight constants hold template ids, not tile ids, although they share the TILE_ prefix
// with the ids above.
inline constexpr char TILE_DRAG_HIGHLIGHT_TEMPLATE[] = "template_tile_drag_highlight";
inline constexpr char TILE_MERGE_HIGHLIGHT_TEMPLATE[] = "template_tile_merge_highlight";
inline constexpr char TILE_EXTEINSION_EQUIP_HIGHLIGHT_TEMPLATE[] = "template_extension_equip_highlight";
inline constexpr char TILE_EXTENSION_EQUIP_HIGHLIGHT_LARGE_TEMPLATE[] = "template_extension_equip_highlight_large";
inline constexpr char TILE_FARM_HIGHLIGHT_TEMPLATE[] = "template_tile_farm_highlight";
inline constexpr char TILE_PREMIUM_LAND[] = "premium_land";
// Contains "premium_land" in full, so a substring search for the ordinary premium tile also finds
// the void one.
inline constexpr char TILE_VOID_PREMIUM_LAND[] = "void_premium_land";

// Object kinds
inline constexpr char OBJECT_TYPE_SHIP[] = "ship";
inline constexpr char OBJECT_TYPE_SHIP_3D[] = "ship_3d";
inline constexpr char OBJECT_TYPE_DEAD_LAND[] = "dead_land";
inline constexpr char OBJECT_TYPE_RESOURCE_GENERATOR[] = "resource_generator";
inline constexpr char OBJECT_TYPE_MAILBOX[] = "mailbox";
inline constexpr char OBJECT_TYPE_FLEET[] = "fleet";
inline constexpr char OBJECT_TYPE_LAND_HEALER[] = "land_healer";
inline constexpr char OBJECT_TYPE_CLOUD[] = "cloud";
inline constexpr char OBJECT_TYPE_WORKER_CAGE[] = "worker_cage";
inline constexpr char OBJECT_TYPE_DEPOT[] = "depot";
inline constexpr char OBJECT_TYPE_ISLAND[] = "island";
inline constexpr char OBJECT_TYPE_STRONGHOLD[] = "stronghold";
inline constexpr char OBJECT_TYPE_PREMIUM_CHEST[] = "premium_chest";
inline constexpr char OBJECT_TYPE_FISH[] = "fish";
inline constexpr char OBJECT_TYPE_SKIRMISH[] = "skirmish";
inline constexpr char OBJECT_TYPE_BOSS[] = "boss";
inline constexpr char OBJECT_TYPE_PVP_OPPONENT[] = "pvp_opponent";
inline constexpr char OBJECT_TYPE_PVP_ENTRY[] = "pvp_entry";
inline constexpr char OBJECT_TYPE_PVP_SPAWN_POINT[] = "pvp_spawn_point";
inline constexpr char OBJECT_TYPE_LOCKED_THIEF_CHEST[] = "locked_thief_chest";
inline constexpr char OBJECT_TYPE_FISH_SPAWNER[] = "fish_spawner";
inline constexpr char OBJECT_TYPE_FIGUREHEAD[] = "figurehead";
inline constexpr char OBJECT_TYPE_WONDER[] = "wonder";
inline constexpr char OBJECT_TYPE_INVASION_ENTRY[] = "invasion_entry";
inline constexpr char OBJECT_TYPE_INVASION_SPAWN_POINT[] = "invasion_spawn_point";
inline constexpr char OBJECT_TYPE_ZONE_BOSS[] = "zone_boss";
// The text is "grid_dig_loot", with no mention of a healer or spawner. The object id on the next
// line is this type plus "_0", the same way "land_healer" leads to "land_healer_0".
inline constexpr char OBJECT_TYPE_LAND_HEALER_SPAWNER[] = "grid_dig_loot";
inline constexpr char OBJECT_ID_GRID_DIG_LOOT_0[] = "grid_dig_loot_0";
// Equal to `OBJECT_TYPE_DEPOT` and `DEPOT_TYPE_ID`, so a type check against "depot" holds for all
// three constants. The text that sets a broken depot apart is `BROKEN_DEPOT_TYPE_ID`,
// "broken_depot".
inline constexpr char OBJECT_TYPE_DEPOT_BROKEN[] = "depot";
// Three camp texts are easy to confuse: the object type "island_camp", the object id "camp" below,
// and the level id "camp_island_level", which turns the words round.
inline constexpr char OBJECT_TYPE_CAMP_ISLAND[] = "island_camp";
inline constexpr char OBJECT_TYPE_ZONE_TRIBE[] = "skirmish_tribe";
inline constexpr char OBJECT_TYPE_KRAKEN[] = "zone_kraken";
inline constexpr char OBJECT_TYPE_DYNAMIC_TRADE[] = "dynamic_trader";
inline constexpr char OBJECT_TYPE_ZONE_BOSS_SPAWN_POINT[] = "boss_spawn_point";

// Object ids
inline constexpr char OBJECT_ID_CAMP[] = "camp";
inline constexpr char OBJECT_ID_FORT[] = "fort";
inline constexpr char OBJECT_ID_ITEM_REWARD_VFX[] = "item_reward_vfx";
inline constexpr char OBJECT_ID_LAND_HEALER_0[] = "land_healer_0";
inline constexpr char OBJECT_ID_FLOATING_TEXT_XP[] = "floating_xp_text_fx";
inline constexpr char OBJECT_ID_FLOATING_TEXT_XP_SHIP[] = "floating_xp_text_ship_fx";
// The ending "_UI" is in capitals, unlike the rest of the id, and must stay so for an exact match.
inline constexpr char OBJECT_ID_PREMIUM_LAND_UI[] = "premium_land_0_UI";

// Resource, building and object types
inline constexpr char DEPOT_TYPE_ID[] = "depot";
inline constexpr char DOCK_TYPE_ID[] = "dock";
inline constexpr char SALVAGER_TYPE_ID[] = "salvager";
inline constexpr char PAOE_TYPE_ID[] = "paoe";
inline constexpr char WEAPON_TYPE_ID[] = "weapon";
inline constexpr char BROKEN_DEPOT_TYPE_ID[] = "broken_depot";
inline constexpr char TRADE_FLEET_TYPE_ID[] = "trade_fleet";
inline constexpr char BLACK_MARKET_TYPE_ID[] = "black_market";
inline constexpr char CREW_FUSION_TYPE_ID[] = "crew_fusion";
// Has the same text as `SEED_PLANT_TYPE_ID` below; a change to one must be made to the other if
// they are to keep matching.
inline constexpr char SEED_PLANT_RESOURCE_TYPE_ID[] = "seed_plant";
// Six resources (rope, iron, cloth, wood, salt, wheat) have three ids each: the bare name, the
// name plus "_raw", and that plus "_raw_harvested" in full. For rope these are "rope", "rope_raw"
// and "rope_raw_harvested". Since each shorter text begins the longer ones, a prefix test for
// "rope_raw" also accepts the harvested form.
inline constexpr char ROPE_RAW_HARVESTED_RESOURCE_TYPE_ID[] = "rope_raw_harvested";
inline constexpr char ROPE_RAW_RESOURCE_TYPE_ID[] = "rope_raw";
inline constexpr char ROPE_RESOURCE_TYPE_ID[] = "rope";
inline constexpr char IRON_RAW_HARVESTED_RESOURCE_TYPE_ID[] = "iron_raw_harvested";
inline constexpr char IRON_RAW_RESOURCE_TYPE_ID[] = "iron_raw";
inline constexpr char IRON_RESOURCE_TYPE_ID[] = "iron";
inline constexpr char CLOTH_RAW_RESOURCE_TYPE_ID[] = "cloth_raw";
inline constexpr char CLOTH_RAW_HARVESTED_RESOURCE_TYPE_ID[] = "cloth_raw_harvested";
inline constexpr char CLOTH_RESOURCE_TYPE_ID[] = "cloth";
inline constexpr char WOOD_RAW_RESOURCE_TYPE_ID[] = "wood_raw";
inline constexpr char WOOD_RAW_HARVESTED_RESOURCE_TYPE_ID[] = "wood_raw_harvested";
inline constexpr char WOOD_RESOURCE_TYPE_ID[] = "wood";
inline constexpr char SALT_RAW_RESOURCE_TYPE_ID[] = "salt_raw";
inline constexpr char SALT_RAW_HARVESTED_RESOURCE_TYPE_ID[] = "salt_raw_harvested";
inline constexpr char SALT_RESOURCE_TYPE_ID[] = "salt";
inline constexpr char WHEAT_RAW_RESOURCE_TYPE_ID[] = "wheat_raw";
inline constexpr char WHEAT_RAW_HARVESTED_RESOURCE_TYPE_ID[] = "wheat_raw_harvested";
inline constexpr char WHEAT_RESOURCE_TYPE_ID[] = "wheat";
// The resource comes first in generator ids but last in seed ids: wood gives "wood_seed_generator"
// here and "seed_wood" below. Code that cuts the resource out of an id has to handle both orders.
inline constexpr char WOOD_SEED_GENERATOR_TYPE_ID[] = "wood_seed_generator";
inline constexpr char ROPE_SEED_GENERATOR_TYPE_ID[] = "rope_seed_generator";
inline constexpr char CLOTH_SEED_GENERATOR_TYPE_ID[] = "cloth_seed_generator";
inline constexpr char IRON_SEED_GENERATOR_TYPE_ID[] = "iron_seed_generator";
inline constexpr char WHEAT_SEED_GENERATOR_TYPE_ID[] = "wheat_seed_generator";
inline constexpr char SALT_SEED_GENERATOR_TYPE_ID[] = "salt_seed_generator";
inline constexpr char CREW_TYPE_ID[] = "crew";
inline constexpr char EQUIPMENT_TYPE_ID[] = "equipment";
inline constexpr char GEM_TYPE_ID[] = "gem";
inline constexpr char TREASURY_TYPE_ID[] = "treasury";
inline constexpr char PREMIUM_BACKGROUND_TYPE_ID[] = "premium_background";
inline constexpr char SEED_TYPE_ID[] = "seed";
inline constexpr char SEED_PLANT_TYPE_ID[] = "seed_plant";
inline constexpr char ZONE_HORIZONTAL_INVISIBLE_WALL_OBJECT_TYPE_ID[] = "horizontal_invisible_wall";
inline constexpr char ZONE_VERTICAL_INVISIBLE_WALL_OBJECT_TYPE_ID[] = "vertical_invisible_wall";
inline constexpr char GRID_OBJECT_CHEST_TYPE_ID[] = "chest";
inline constexpr char GRID_OBJECT_CRATE_TYPE_ID[] = "crate";
// The same text as `OBJECT_TYPE_PREMIUM_CHEST`. The island chest on the next line adds "_island",
// so it passes a prefix test for this one but not an equality test.
inline constexpr char GRID_OBJECT_PREMIUM_CHEST_TYPE_ID[] = "premium_chest";
inline constexpr char GRID_OBJECT_PREMIUM_CHEST_ISLAND_TYPE_ID[] = "premium_chest_island";
inline constexpr char WOOD_SEED_TYPE_ID[] = "seed_wood";
inline constexpr char ROPE_SEED_TYPE_ID[] = "seed_rope";
inline constexpr char CLOTH_SEED_TYPE_ID[] = "seed_cloth";
inline constexpr char IRON_SEED_TYPE_ID[] = "seed_iron";
inline constexpr char WHEAT_SEED_TYPE_ID[] = "seed_wheat";
inline constexpr char SALT_SEED_TYPE_ID[] = "seed_salt";
// The object type is "zone_cloud", the physics layer is "ZoneCloud" and `OBJECT_TYPE_CLOUD` is
// "cloud"; none of them equals another.
inline constexpr char ZONE_CLOUD_OBJECT_TYPE_ID[] = "zone_cloud";
inline constexpr char GRID_OBJECT_LOCKED_FORT_CHEST_LOOT_TYPE_ID[] = "locked_fort_loot_chest";
// "unlocked_fort_loot_chest" contains "locked_fort_loot_chest" from its third character on. A
// substring search for the locked chest would thus match an unlocked one as well, so compare for
// equality.
inline constexpr char GRID_OBJECT_UNLOCKED_FORT_CHEST_LOOT_TYPE_ID[] = "unlocked_fort_loot_chest";

// Zone objects and their ways of moving
inline constexpr char ZONE_OBJECT_STAT_GROUP_ID_PLAYER[] = "player";
// The type is "shipwreck", while the object ids below put "zone_" in front, and the level tag
// further down is written "ship_wreck".
inline constexpr char ZONE_OBJECT_SHIPWRECK_TYPE[] = "shipwreck";
inline constexpr char ZONE_OBJECT_SHIPWRECK_OBJECT_ID[] = "zone_shipwreck";
inline constexpr char ZONE_OBJECT_SHIPWRECK_SPAWNER_OBJECT_ID[] = "zone_shipwreck_spawner";
inline constexpr char ZONE_OBJECT_RESOURCE_SHIP_LOOT_TYPE[] = "resource_ship_loot";
inline constexpr char ZONE_FLYING_SHIP_TYPE[] = "zone_flying_ship";
inline constexpr char ZONE_OBJECT_PLAYER_MOVEMENT[] = "Player";
inline constexpr char ZONE_OBJECT_AI_FLEE_MOVEMENT[] = "AiFlee";
inline constexpr char ZONE_OBJECT_AI_FIGHTER_MOVEMENT[] = "AiFighter";
inline constexpr char ZONE_OBJECT_AI_AOE_MOVEMENT[] = "AiAOE";
inline constexpr char ZONE_OBJECT_AI_TRAIL_MOVEMENT[] = "AiTrail";
inline constexpr char ZONE_OBJECT_AI_HEALER_MOVEMENT[] = "AiHealer";
inline constexpr char ZONE_OBJECT_AI_RAMMING_MOVEMENT[] = "AiRamming";
// Opponent movements have their own snake case texts, so "AiFighter" and
// "ai_fighter_opponent_default" are unrelated as strings. Fighter, AOE, ramming and trail have an
// opponent form here; flee and healer do not.
inline constexpr char ZONE_OBJECT_AI_FIGHTER_OPPONENT_MOVEMENT[] = "ai_fighter_opponent_default";
inline constexpr char ZONE_OBJECT_AI_AOE_OPPONENT_MOVEMENT[] = "ai_aoe_opponent_default";
inline constexpr char ZONE_OBJECT_AI_RAMMING_OPPONENT_MOVEMENT[] = "ai_ramming_opponent_default";
inline constexpr char ZONE_OBJECT_AI_TRAIL_OPPONENT_MOVEMENT[] = "ai_trail_opponent_default";

// Levels
inline constexpr char CAMP_LEVEL_ID[] = "camp_island_level";
inline constexpr char TAVERN_SAVE_LEVEL_ID[] = "tavern_level_2";
inline constexpr char MAIN_LEVEL_NAME[] = "zone_level_1_rev";
inline constexpr char PREMIUM_LAND_LEVEL_ID[] = "premium_land_level_0";
inline constexpr char LEVEL_TAG_SHIP_WRECK[] = "ship_wreck";
inline constexpr char CHAPTER_SYSTEM_FIRST_CHAPTER[] = "chapter_A";

// Single objects, crates and offers
inline constexpr char SHIPMENT_ID[] = "shipment";
inline constexpr char SHIPMENT_PATH[] = "template_shipment";
inline constexpr char DEPOT_CRATE_OBJECT_ID[] = "depot_crate";
inline constexpr char WONDER_CRATE_OBJECT_ID[] = "wonder_crate_0";
inline constexpr char SALVAGE_CRATE_ID[] = "salvage_crate";
inline constexpr char ORDER_CHANGE_CRATE_ID[] = "order_change_crate";
inline constexpr char TRADE_FLEET_CRATE_ID[] = "trade_fleet_crate";
// Written without an underscore, so it does not equal the tile id "premium_land", nor does it
// begin the background id "premium_land_background_0".
inline constexpr char PREMIUM_LAND_OBJECT_ID[] = "premiumland";
inline constexpr char PREMIUM_LAND_CLOUD_GROUP_TAG[] = "premium_cloud";
inline constexpr char PREMIUM_LAND_BACKGROUND_OBJECT_ID[] = "premium_land_background_0";
inline constexpr char FLEET_BUILDING_OBJECT_ID[] = "fleet_building_0";
inline constexpr char STARTER_TAB_ID[] = "starter";
inline constexpr char STARTER_PACK_SMALL_ID[] = "starterpacksmall";
inline constexpr char STARTER_PACK_LARGE_ID[] = "starterpacklarge";

// Currencies, loot, damage kinds, equipment, ship parts and aim shapes
inline constexpr char TYPE_SC[] = "sc";
inline constexpr char TYPE_HC[] = "hc";
inline constexpr char LOOT_TYPE_EXPERIENCE[] = "xp";
inline constexpr char TYPE_BATTLE_TOKENS[] = "battle_tokens";
inline constexpr char TYPE_PLANS[] = "plans";
inline constexpr char TYPE_REPUTATION[] = "reputation";
inline constexpr char RAW_ID[] = "raw";
inline constexpr char BIG_SEED_GENERATOR_TYPE[] = "big";
inline constexpr char SMALL_SEED_GENERATOR_TYPE[] = "small";
// The kind is told by the number alone: 0 is the weapon type and 1 the armor type.
inline constexpr char WEAPON_SALVAGE_TYPE[] = "salvage_type_0";
inline constexpr char ARMOR_SALVAGE_TYPE[] = "salvage_type_1";
inline constexpr char STRONGHOLD_TYPE_IMPACT[] = "impact";
inline constexpr char STRONGHOLD_TYPE_BLAST[] = "blast";
inline constexpr char STRONGHOLD_TYPE_PIERCE[] = "pierce";
inline constexpr char EQUIPMENT_GUNPOWDER_GENERIC[] = "gunpowder";
// This and the next two are prefixes ending in an underscore, to be completed before use;
// appending "3" here gives "equipment_upgrade_order_level_3". The upgrade and evolution prefixes
// differ in one word, and neither starts with "order_list_".
inline constexpr char EQUIPMENT_UPGRADE_ORDER_LEVEL_PREFIX[] = "equipment_upgrade_order_level_";
inline constexpr char EQUIPMENT_EVOLUTION_ORDER_LEVEL_PREFIX[] = "equipment_evolution_order_level_";
inline constexpr char ORDER_LIST_PROGRESSION_DETAIL_PREFIX[] = "order_list_";
inline constexpr char SHIP_PART_BOWSPRIT[] = "bowsprit";
inline constexpr char SHIP_PART_BACK[] = "back";
inline constexpr char SHIP_PART_SAILS[] = "sails";
// Aim shapes and the forced value below are all capitals, so a lowercase "cone" does not match.
inline constexpr char AIM_SHAPE_ZONE_CONE[] = "CONE";
inline constexpr char AIM_SHAPE_ZONE_CIRCLE[] = "CIRCLE";
inline constexpr char XP_ANIMATION_FORCED[] = "FORCED";

// Tutorials and dialogs
inline constexpr char FIGUREHEAD_TUTORIAL_ID[] = "figurehead_tutorial";
inline constexpr char EVOLUTION_TUTORIAL_ID[] = "evolution_tutorial";
inline constexpr char CHEST_MISSION_TUTORIAL_ID[] = "chest_mission_tutorial";
// From here the tutorial texts drop the "_tutorial" ending that the three above have. This one
// also reads "fill" where the constant says FILLED.
inline constexpr char ORDER_FILLED_TUTORIAL_ID[] = "order_upgrade_fill";
inline constexpr char ORDER_COMPLETE_TUTORIAL_ID[] = "order_upgrade_complete";
inline constexpr char EQUIPMENT_LEVEL_UP_COMPLETE_TUTORIAL_ID[] = "equipment_level_up_complete";
inline constexpr char END_OF_TUTORIAL_DIALOG[] = "end_of_dialog";

}  // namespace brinehold::Constants
