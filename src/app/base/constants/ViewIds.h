#pragma once

/// Ids of the views inside screens (HUD buttons among them) that code and tutorials find by name. They have a header
/// of their own so that a new button id rebuilds only the few files that wire or point at such views.
namespace brinehold::Constants {

inline constexpr char GUI_VIEW_ID_SHOP_ITEM_BUTTON[] = "item_shop";
inline constexpr char GUI_VIEW_ID_GOTO_ZONE_BUTTON[] = "goto_zone";
inline constexpr char GUI_VIEW_ID_MINI_MAP_NAVIGATORS_CONTAINER[] = "navigators_container";
inline constexpr char GUI_VIEW_ID_OPEN_WORLD_MAP_BUTTON[] = "open_world_map";
inline constexpr char GUI_VIEW_ID_OPEN_CHAPTER_PANEL_BUTTON[] = "open_chapter_panel";
inline constexpr char GUI_VIEW_ID_OPEN_PVP_PANEL_BUTTON[] = "open_pvp_panel";
inline constexpr char GUI_VIEW_ID_OPEN_INVENTORY_BUTTON[] = "inventory_button";
inline constexpr char GUI_VIEW_ID_OPEN_CREW_SELECTION_BUTTON[] = "crew_selection";
inline constexpr char GUI_VIEW_ID_OPEN_REPUTATION_INFO_BUTTON[] = "reputation_info";
inline constexpr char GUI_VIEW_ID_OPEN_CAMP_ISLAND_BUTTON[] = "camp_island";
inline constexpr char GUI_VIEW_ID_EXIT_CAMP_BUTTON[] = "exit_camp";
inline constexpr char GUI_VIEW_ID_RESPAWN_PLAYER_AT_LAST_ISLAND[] = "respaw_island";
inline constexpr char GUI_VIEW_ID_RESPAWN_PLAYER_SHIP_IN_ZONE[] = "respaw_here";
inline constexpr char GUI_VIEW_ID_RESPAWN_PLAYER_COST_CONTAINER[] = "cost_container";
inline constexpr char GUI_VIEW_ID_RESPAWN_PLAYER_FREE_CONTAINER[] = "free_container";
inline constexpr char GUI_VIEW_ID_SHOP_PANEL_SPEED_UP_COST[] = "cost";
inline constexpr char GUI_VIEW_ID_SHOP_PANEL_SPEED_UP_BUTTON[] = "speed_up_button";
inline constexpr char GUI_VIEW_ID_SHOP_PANEL_BACKING[] = "item_shop_backing";
inline constexpr char GUI_VIEW_ID_SHOP_PANEL_TABS_CONTENT[] = "item_shop_tabs_content";
inline constexpr char GUI_VIEW_ID_SHOP_PANEL_CONTENT[] = "item_shop_content";
inline constexpr char GUI_VIEW_ID_SHOP_PANEL_CONTENT_ANIMATOR[] = "item_shop_content_animator";
inline constexpr char GUI_VIEW_ID_TUTORIAL_INTRO_TAP_CONTINUE[] = "tap_to_continue";
inline constexpr char GUI_VIEW_ID_TUTORIAL_INTRO_SETTINGS_BUTTON[] = "intro_settings";
inline constexpr char GUI_VIEW_ID_INFORMATION_UI[] = "information_ui";
inline constexpr char GUI_VIEW_ID_ISLAND_NAME[] = "island_details";

}  // namespace brinehold::Constants
