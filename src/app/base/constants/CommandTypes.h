/*
 * Fixes the text by which a command record states its type and by which the fields of its payload
 * are found. The types come first, then the payload keys, and last an output id. Matching depends
 * on the exact characters, so a record written with one spelling is not recognised under another,
 * whatever the constant is called. Compare the contents, for example through `std::string_view`:
 * `==` between two of these arrays compares addresses.
 */
#pragma once

/// The vocabulary of command records.
namespace brinehold::Constants {

// Command types
inline constexpr char COMMAND_SPAWN_ON_GRID[] = "SPAWN_ON_GRID";
inline constexpr char COMMAND_SPAWN_ON_CLAIMED_GRID[] = "SPAWN_ON_CLAIMED_GRID";
inline constexpr char COMMAND_SPAWN_CREW[] = "SPAWN_CREW";
inline constexpr char COMMAND_SPAWN_IN_ZONE[] = "SPAWN_IN_ZONE";
// The constant ends in COMMAND but its text does not, whereas `RECEIVE_MAIL_COMMAND` further down
// keeps the word in its text. The text cannot be worked out from the constant's name, so look it
// up here before writing a record by hand.
inline constexpr char COMMAND_UPDATE_GROUP_SPAWNER_CYCLE_COMMAND[] = "UPDATE_GROUP_SPAWNER_CYCLE";
inline constexpr char COMMAND_ENABLE_UI[] = "ENABLE_UI";
inline constexpr char COMMAND_ASSIGN_LOOT[] = "ASSIGN_LOOT";
inline constexpr char COMMAND_SPAWN_LOOT[] = "SPAWN_LOOT";
inline constexpr char COMMAND_SPAWN_UNLOCKED_OBJECT[] = "SPAWN_UNLOCKED_OBJECT";
inline constexpr char COMMAND_COLLECT_FROM_ZONE[] = "COLLECT_FROM_ZONE";
inline constexpr char COMMAND_START_DIALOG[] = "START_DIALOG";
inline constexpr char COMMAND_COLLECT_HC[] = "COLLECT_HC";
inline constexpr char COMMAND_COLLECT_INVENTORY_RESOURCE[] = "COLLECT_INVENTORY_RESOURCE";
// Begins with the whole of the type above. Types have to be compared for full equality, because a
// prefix test for `COLLECT_INVENTORY_RESOURCE` would match this one too; `SPAWN_LOOT` and
// `SPAWN_LOOT_TO_INVENTORY` overlap in the same way.
inline constexpr char COMMAND_COLLECT_INVENTORY_RESOURCE_BY_AMOUNT[] = "COLLECT_INVENTORY_RESOURCE_BY_AMOUNT";
inline constexpr char COMMAND_COLLECT_SC[] = "COLLECT_SC";
inline constexpr char COMMAND_COMPLETE_ZONE[] = "COMPLETE_ZONE";
inline constexpr char COMMAND_QUICK_TRAVEL_CHARGE[] = "QUICK_TRAVEL_CHARGE";
inline constexpr char COMMAND_SPAWN_UNLOCKED_LOOT[] = "SPAWN_UNLOCKED_LOOT";
inline constexpr char COMMAND_RESTORE_SHIP_HP[] = "RESTORE_SHIP_HP";
inline constexpr char COMMAND_SPAWN_CREW_GOTCHA[] = "SPAWN_CREW_GOTCHA";
inline constexpr char COMMAND_DONT_PERSIST[] = "DONT_PERSIST";
inline constexpr char COMMAND_APPLY_FOOTPRINT_EFFECT[] = "APPLY_FOOTPRINT_EFFECT";
inline constexpr char COMMAND_SPAWN_IN_ISLAND[] = "SPAWN_IN_ISLAND";
inline constexpr char COMMAND_SPAWN_IN_ZONE_IN_POSITION[] = "SPAWN_IN_ZONE_IN_POSITION";
inline constexpr char COMMAND_ON_SEED_TAP[] = "ON_SEED_TAP";
inline constexpr char COMMAND_INITIALISE_CHAPTER[] = "INITIALISE_CHAPTER";
inline constexpr char COMMAND_REWARD_PLANS[] = "REWARD_PLANS";
inline constexpr char COMMAND_OPEN_REVIEW_PANEL[] = "OPEN_REVIEW_PANEL";
inline constexpr char COMMAND_TRIGGER_CLOUD_SAVE[] = "TRIGGER_CLOUD_SAVE";
inline constexpr char COMMAND_PLAY_AUDIO_VISUAL[] = "PLAY_AUDIO_VISUAL";
inline constexpr char COMMAND_DEAD_LAND_HEALED_COMMAND[] = "DEAD_LAND_HEALED";
// Easily confused with `DEAD_LAND_HEALED` above: the words are nearly the same, but they are two
// types, and swapping them still compiles.
inline constexpr char COMMAND_HEAL_DEAD_LAND_COMMAND[] = "HEAL_DEAD_LAND";
inline constexpr char COMMAND_TRACK_LAND_HEALER_HARVEST_COMMAND[] = "TRACK_LAND_HEALER_HARVEST";
inline constexpr char COMMAND_UPGRADE_WONDER_COMMAND[] = "UPGRADE_WONDER";
// A type with a five-letter name, not an empty text, so a check for a missing or zero-length type
// does not catch it.
inline constexpr char COMMAND_EMPTY[] = "EMPTY";
inline constexpr char COMMAND_TRIGGER_EVOLUTION[] = "TRIGGER_EVOLUTION";
inline constexpr char COMMAND_BEGIN_EVOLUTION[] = "BEGIN_EVOLUTION";
inline constexpr char COMMAND_ZONE_BOSS_VICTORY[] = "ZONE_BOSS_VICTORY";
inline constexpr char COMMAND_SPAWN_LOOT_TO_INVENTORY[] = "SPAWN_LOOT_TO_INVENTORY";
inline constexpr char COMMAND_SCREEN_SHAKE[] = "SCREEN_SHAKE";
inline constexpr char COMMAND_VIBRATION[] = "VIBRATION";
// The text is shortened to `OBJ_CONTAINER`, so a record that spells out OBJECT does not match.
inline constexpr char COMMAND_OBJECT_CONTAINER[] = "OBJ_CONTAINER";
// The text turns the constant's words round, `UPDATE_SHIP`, and is also the beginning of
// `UPDATE_SHIP_PART` on the next line.
inline constexpr char COMMAND_SHIP_UPDATE[] = "UPDATE_SHIP";
inline constexpr char COMMAND_SHIP_PART_UPDATE[] = "UPDATE_SHIP_PART";
inline constexpr char COMMAND_RECEIVE_MAIL_COMMAND[] = "RECEIVE_MAIL_COMMAND";
inline constexpr char COMMAND_LEVEL_UP_EQUIPMENT_COMMAND[] = "LEVEL_UP_EQUIPMENT_COMMAND";
inline constexpr char COMMAND_ADD_XP_COMMAND[] = "ADD_XP_COMMAND";
inline constexpr char COMMAND_UPGRADE_RESOURCE_GENERATOR_COMMAND[] = "UPGRADE_ISLAND_RESOURCE_GENERATOR";

// Payload keys
inline constexpr char COMMAND_ZONE_LOCATION_PAYLOAD_KEY[] = "ZONE_LOCATION";
inline constexpr char COMMAND_ZONE_BOSS_ID_PAYLOAD_KEY[] = "ZONE_BOSS_ID";
inline constexpr char COMMAND_OPPONENT_PROFILE_DATA_PAYLOAD_KEY[] = "OPPONENT_PROFILE_DATA";
inline constexpr char COMMAND_FLEET_INVASION_ID_PAYLOAD_KEY[] = "FLEET_INVASION_ID";
// A payload key like its neighbours, although its constant lacks the PAYLOAD_KEY ending. A search
// for that ending does not find the complete list.
inline constexpr char COMMAND_ZONE_DESTROY_TRIGGER_OBJECT_ID[] = "ZONE_DESTROY_TRIGGER_OBJECT_ID";
// Starts with the text of the command type `SPAWN_ON_GRID`, but is a key within a payload and not
// a type.
inline constexpr char COMMAND_SPAWN_ON_GRID_FOOTPRINT_PAYLOAD_KEY[] = "SPAWN_ON_GRID_FOOTPRINT";
inline constexpr char COMMAND_DEAD_LAND_CONTAINED_GRID_OBJECT_KEY[] = "DEAD_LAND_CONTAINED_GRID_OBJECT";
inline constexpr char COMMAND_ISLAND_LOCATION_PAYLOAD_KEY[] = "ISLAND_LOCATION";
inline constexpr char COMMAND_ZONE_LAYER_PAYLOAD_KEY[] = "ZONE_LAYER";

// The output that stands for the loot of the triggering zone object
inline constexpr char COMMAND_SPAWN_LOOT_OUTPUT[] = "loot";

}  // namespace brinehold::Constants
