/*
 * Gathers shared markers, durations, screen measures and the ids of system sets, report reasons
 * and player states. Code refers to them by name, and nothing here computes or stores anything.
 * The invalid markers are ordinary values: the text one holds the four letters `null`, so neither
 * a null pointer check nor an emptiness check detects it.
 */
#pragma once

/// Values that belong to no one feature.
namespace brinehold::Constants {

// Keys of the system sets
inline constexpr char KEY_GLOBAL_SYSTEM[] = "global_systems";
inline constexpr char KEY_LEVEL_SYSTEM[] = "level_systems";
inline constexpr char KEY_ZONE_SYSTEM[] = "zone_systems";
inline constexpr char KEY_BLACKLIST_ARENA_SYSTEM[] = "blacklist_arena_systems";
inline constexpr char KEY_FORT_ARENA_SYSTEM[] = "fort_arena_systems";
// From here the keys end in `_system`, while those above end in `_systems`. Use the constants
// instead of building a key from a mode's name and a suffix.
inline constexpr char KEY_SKIRMISH_SYSTEM[] = "skirmish_system";
inline constexpr char KEY_PVP_SYSTEM[] = "pvp_system";
inline constexpr char KEY_FLEET_INVASION_SYSTEM[] = "fleet_invasion_system";

// Markers and paths
inline constexpr char DEFAULT_INVALID_VALUE[] = "null";
// An object without members, which a JSON parser accepts where it would reject an empty text.
inline constexpr char EMPTY_JSON_VALUE[] = "{}";
// Includes the dot, so it is appended directly to a bare name.
inline constexpr char JSON_FILE_EXTENSION[] = ".json";
inline constexpr char PATH_APP_CONFIG[] = "Data/app_config_data";
inline constexpr char PATH_VERSION_LOG[] = "version_log";
inline constexpr char SETTINGS_CONTEXT_KEY[] = "bh_settings";
inline constexpr char SERVER_TIME_OFFSET[] = "SERVER_TIME_OFFSET";
inline constexpr char SERVER_TIME_IS_OFFSET[] = "SERVER_TIME_IS_OFFSET";
inline constexpr char NO_ZONE_LAYER_ID[] = "NO_ZONE_LAYER_ID";

// Numbers; durations are in seconds
inline constexpr int DEFAULT_INVALID_NUMBER = -1;
// As an index it is valid only when the container holds at least one element.
inline constexpr int GET_FIRST_ELEMENT = 0;
inline constexpr float UNLOADING_DELAY = 0.1f;
inline constexpr float LOADING_ANIM_LENGTH = 0.1f;
inline constexpr float AFTER_LOAD_LEVEL_WAIT_TIME = 0.1f;
inline constexpr int TWO_MINUTES_IN_SECONDS = 120;
inline constexpr int FIVE_MINUTES_IN_SECONDS = 300;
inline constexpr int TWO_HOURS_IN_SECONDS = 7200;
inline constexpr int FIVE_HOURS_IN_SECONDS = 18000;
inline constexpr int MIN_SPEED_UP_SECONDS_FOR_QUICKFILL = 31;
// Being a float, it keeps the fraction when a whole level is divided by it: level 4 gives 0.8,
// where integer division would give 0.
inline constexpr float MAX_STAR_LEVEL = 5.0f;
inline constexpr float HUD_DISPLAY_LEVEL_THRESHOLD = 2.0f;
inline constexpr int HUD_CANVAS_HORIZONTAL_SIZE = 1920;
// The same width as the integer above, but a separate constant: changing one leaves the other as
// it was.
inline constexpr float SCREEN_WIDTH = 1920.0f;
inline constexpr float SCREEN_HEIGHT = 1080.0f;
inline constexpr int SORTING_ORDER_GRID_OBJECTS = 100;

// Reasons for reporting a player
inline constexpr char REPORT_REASON_INAPPROPRIATE_MESSAGE_ID[] = "inappropriate_message";
inline constexpr char REPORT_REASON_INAPPROPRIATE_MESSAGE_TEXT[] = "Inappropriate or rude message";
inline constexpr char REPORT_REASON_INAPPROPRIATE_NAME_ID[] = "inappropriate_name";
inline constexpr char REPORT_REASON_INAPPROPRIATE_NAME_TEXT[] = "Inappropriate or rude message";
inline constexpr char REPORT_REASON_OTHER_ID[] = "other";
inline constexpr char REPORT_REASON_OTHER_TEXT[] = "Other";

// Moderation states of a player
inline constexpr char PLAYER_STATE_CLEAR[] = "CLEAR";
inline constexpr char PLAYER_STATE_WARNED[] = "WARNED";
inline constexpr char PLAYER_STATE_BANNED[] = "BANNED";
// A separate state from `BANNED`, so an equality test for that one does not cover a permanent ban.
// Test for both; the two muted states work the same way.
inline constexpr char PLAYER_STATE_BANNED_PERMANENTLY[] = "BANNED_PERMANENTLY";
inline constexpr char PLAYER_STATE_MUTED[] = "MUTED";
inline constexpr char PLAYER_STATE_MUTED_PERMANENTLY[] = "MUTED_PERMANENTLY";

}  // namespace brinehold::Constants
