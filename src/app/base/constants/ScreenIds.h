/*
 * Collects the ids by which code finds interface pieces: children of panels, interface states,
 * canvas layers, HUD elements, pivots, camera settings and buttons, followed by texts and
 * placeholders. An id works only if it equals, character for character, the name given to the
 * piece that it refers to. The constant's name is often worded differently from its text, so check
 * the text before writing an id into content. Some ids are the beginning or the ending of others,
 * which makes whole-text comparison necessary.
 */
#pragma once

/// Ids of screens and of their parts.
namespace brinehold::Constants {

// Panels have their ids in ui/panel_ids/, generated from content/data/gui_panels/panels.py. These two are
// children of a panel
inline constexpr char PANEL_ID_PREMIUM_PURCHASE_OVERLAY_MAIL_COMPONENT[] = "mailbox_icon";
// Holds the same text as the constant above, `mailbox_icon`. The id therefore identifies a child
// only within its own panel, and a lookup has to start from that panel.
inline constexpr char PANEL_ID_ZONE_BOSS_VICTORY_PANEL_MAIL_COMPONENT[] = "mailbox_icon";

// Named children of a panel
inline constexpr char PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_NAME[] = "premium_purchase_complete_panel_name";
inline constexpr char PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_AMOUNT[] =
    "premium_purchase_complete_panel_amount";
inline constexpr char PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_IMAGE[] = "premium_purchase_complete_panel_image";
// The `_amount` id above is the beginning of this id and of the icon's, so a search by prefix
// would find three children instead of one.
inline constexpr char PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_AMOUNT_PARENT[] =
    "premium_purchase_complete_panel_amount_parent";
inline constexpr char PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_AMOUNT_ICON[] =
    "premium_purchase_complete_panel_amount_icon";

// Interface states, each of which opens and closes a group of panels
inline constexpr char GUI_STATE_ID_BLACK_MARKET_PANEL[] = "black_market_panel_state";
// State ids cannot be derived from the constants: this one keeps `panel` in its text, the
// mailbox's drops it, and the zone, arena and skirmish ones say `ui`. Refer to a state through its
// constant.
inline constexpr char GUI_STATE_ID_CREW_FUSION_PANEL[] = "crew_fusion_panel_state";
inline constexpr char GUI_STATE_ID_CREW_COLLECTION[] = "crew_collection_state";
inline constexpr char GUI_STATE_ID_LEVEL_HUD[] = "level_hud_state";
inline constexpr char GUI_STATE_ID_ZONE_UI[] = "zone_ui_state";
inline constexpr char GUI_STATE_ID_FORT_ARENA_UI[] = "fort_arena_ui_state";
inline constexpr char GUI_STATE_ID_LOADING[] = "loading_state";
inline constexpr char GUI_STATE_ID_EQUIPMENT_UPGRADE[] = "equipment_upgrade_state";
inline constexpr char GUI_STATE_ID_MAILBOX_PANEL[] = "mailbox_state";
inline constexpr char GUI_STATE_ID_SKIRMISH_STATE[] = "skirmish_ui_state";
inline constexpr char GUI_STATE_ID_PVP_STATE[] = "pvp_ui_state";
inline constexpr char GUI_STATE_ID_FLEET_INVASION_STATE[] = "fleet_invasion_ui_state";
inline constexpr char GUI_STATE_ID_MANAGEMENT_PANEL_STATE[] = "management_panel_state";
inline constexpr char GUI_STATE_ID_PLAYER_SHIP_RESPAWN[] = "player_ship_respawn_panel_state";
inline constexpr char GUI_STATE_ID_SHOP_PANEL[] = "shop_item_panel_state";
// The text speaks of the world map, `world_map_state`, where the constant says world panel.
inline constexpr char GUI_STATE_ID_WORLD_PANEL[] = "world_map_state";
inline constexpr char GUI_STATE_ID_DEPOT_CREW_PANEL[] = "depot_crew_panel_State";
inline constexpr char GUI_STATE_ID_STARTER_PACK_PANEL[] = "starter_pack_state";
inline constexpr char GUI_STATE_ID_PREMIUM_LAND_PANEL[] = "premium_land_state";
inline constexpr char GUI_STATE_ID_EVOLUTION_STATE[] = "evolution_state";
inline constexpr char GUI_STATE_ID_ZONE_BOSS_VICTORY_STATE[] = "zone_boss_victory_state";

// Canvas layers
inline constexpr char CANVAS_ID_CONTEXT_HUD[] = "CONTEXT_HUD";
// The five canvas ids name the same layers, in the same order, as the child nodes of
// `CoreServicesInstaller`, from `contextHudLayer` to `floatingUiLayer`. Keep the two lists in step
// when a layer is added or renamed.
inline constexpr char CANVAS_ID_PANEL[] = "PANEL";
inline constexpr char CANVAS_ID_HUD[] = "HUD";
inline constexpr char CANVAS_ID_OVERLAY[] = "OVERLAY";
inline constexpr char CANVAS_ID_FLOATING_UI[] = "FLOATING_UI";

// HUD elements
inline constexpr char HUD_TYPE_ORDER_COMPONENT[] = "type_order_comp_hud";
inline constexpr char HUD_OBJECT_ORDER_COMPONENT[] = "object_order_comp_hud";
// The order of words differs between constant and text: SC_COST here is `cost_sc` in the id, and
// the HC line below does the same.
inline constexpr char HUD_ORDER_SC_COST_COMPONENT[] = "order_cost_sc_comp_hud";
inline constexpr char HUD_ORDER_HC_COST_COMPONENT[] = "order_cost_hc_comp_hud";
inline constexpr char HUD_OBJECT_ORDER_DISCOVERY_COMPONENT[] = "object_order_discovery_comp_hud";
inline constexpr char HUD_OBJECT_ORDER_SHIP_UNLOCK_COMPONENT[] = "object_order_ship_unlock_comp_hud";
inline constexpr char HUD_OBJECT_ORDER_UNDER_COMPLETION_COMPONENT[] = "object_order_under_completion_comp_hud";
inline constexpr char HUD_OBJECT_ORDER_COMPLETED_COMPONENT[] = "object_order_completed_comp_hud";
inline constexpr char HUD_INVENTORY_ITEM_COMPONENT[] = "inventory_resource_item_hud";
// A fragment and not an id of its own. It carries its leading underscore, so it is appended
// without a separator: `name` becomes `name_type`.
inline constexpr char HUD_TYPE_EXTENSION[] = "_type";
inline constexpr char HUD_JOUSTICK[] = "joystick_hud";
inline constexpr char HUD_FINGER_POINT[] = "finger_pointer";
inline constexpr char HUD_FINGER_SLIDER[] = "finger_slider";
inline constexpr char HUD_GUARANTEED_LOOT_COMP[] = "guaranteed_loot_comp_hud";
inline constexpr char HUD_CHANCE_LOOT_COMP[] = "chance_loot_comp_hud";
inline constexpr char HUD_ITEM_ICON_COMP_HUD[] = "item_icon_comp_hud";
// This is the tab's header. The plain id `item_shop_tab` belongs to the next constant, whose name
// does not mention a tab, so the two are easily swapped.
inline constexpr char HUD_ITEM_SHOP_TAB[] = "item_shop_tab_header";
inline constexpr char HUD_ITEM_SHOP[] = "item_shop_tab";
// Equipment and crew each have a pair of ids, one for a drop rate and one for a guaranteed drop. A
// change to how drops are shown usually concerns all four.
inline constexpr char HUD_EQUIPMENT_DROP_RATE[] = "equipment_drop_rate";
inline constexpr char HUD_EQUIPMENT_DROP_GUARANTEED[] = "equipment_drop_guaranteed";
inline constexpr char HUD_CREW_DROP_RATE[] = "crew_drop_rate";
inline constexpr char HUD_CREW_DROP_GUARANTEED[] = "crew_drop_guaranteed";
// Ends with the whole of `item_shop_tab`, so a search by suffix or substring for the ordinary shop
// tab would find this one too.
inline constexpr char HUD_PREMIUM_ITEM_SHOP[] = "premium_item_shop_tab";
inline constexpr char HUD_TOUCH_HOLD[] = "tap_hold_hud";
inline constexpr char HUD_MARKER_PATH_DISTANCE[] = "marker_distance_hud";
inline constexpr char HUD_POINT_INTEREST[] = "point_of_interest_hud";
inline constexpr char HUD_SHIP_INDICATOR[] = "ship_indicator_hud";
// Writes `component` in full and has no `_hud` ending, unlike the order components above, which
// end in `_comp_hud`. Neither ending can serve as a test for what is an order component.
inline constexpr char HUD_TRADE_FLEET_ORDER_COMPONENT[] = "trade_fleet_order_component";
inline constexpr char HUD_TRADE_FLEET_ORDER_PREVIEW_COMPONENT[] = "trade_fleet_order_preview";
inline constexpr char HUD_TRADE_FLEET_REWARD_ITEM[] = "trade_fleet_reward_item";
inline constexpr char HUD_GROUP_NAVIGATION_ARROWS[] = "hud_group_navigation_arrows";
inline constexpr char HUD_GROUP_NAVIGATION_TABS[] = "hud_group_navigation_tabs";
// A single tab, as against the group of tabs on the line above, which differs from it by the word
// `group` and the plural.
inline constexpr char HUD_NAVIGATION_TAB[] = "hud_navigation_tab";
inline constexpr char HUD_EQUIPMENT_UPGRADE_STAT[] = "template_equipment_upgrade_stat";

// Views, pivots, camera settings and buttons
inline constexpr char SEED_SELECTED_HUD[] = "seed_hud";
inline constexpr char REWARD_TAB[] = "reward_tab";
inline constexpr char ZONE_MAP_INVASION_PATH_COMPONENT[] = "template_zone_map_invasion_path_component";
inline constexpr char FIGUREHEAD_DEFAULT_3D_TEMPLATE[] = "template_default_3d_figurehead";
inline constexpr char ATLAS_EQUIPMENT[] = "atlas_equipment";
inline constexpr char FLEET_EMPTY_EMBLEM[] = "ui_fleet_emblem_empty";
inline constexpr char LEAGUE_UNRANKED_ICON[] = "ui_icon_league_none";
// The pivot keys mix styles: `PortPivot`, `smoke_fx`, `ramDamagePivot`. A lookup that changes case
// or adds underscores would miss them.
inline constexpr char VIEW_PORT_PIVOT_KEY[] = "PortPivot";
inline constexpr char VIEW_SMOKE_FX_PIVOT_KEY[] = "smoke_fx";
inline constexpr char RAM_DAMAGE_PIVOT_ID[] = "ramDamagePivot";
// FX stands in the middle, `ramDamageFXPivot`, so this id cannot be made by appending to the one
// above.
inline constexpr char RAM_DAMAGE_PIVOT_FX_ID[] = "ramDamageFXPivot";
inline constexpr char FIGUREHEAD_SHIP_TRANSFORM_MAP_ID[] = "figurehead";
inline constexpr char UPGRADE_PANEL_CAMERA_SETTINGS_ID[] = "upgrade_panel";
inline constexpr char EVOLUTION_PANEL_CAMERA_SETTINGS_ID[] = "evolution_panel";
inline constexpr char HC_ORDER_LIST_CURRENCY_BUTTON_ID[] = "hc_button";
inline constexpr char SC_ORDER_LIST_CURRENCY_BUTTON_ID[] = "sc_button";
inline constexpr char INFO_ORDER_LIST_CURRENCY_BUTTON_ID[] = "info_button";

// Texts shown as they stand, and placeholders that begin with "@"
inline constexpr char TEXT_CANCEL[] = "CANCEL";
inline constexpr char TEXT_HIRED[] = "HIRED";
// Contains the whole of `HIRED`, so a substring test for the hired label is true for both; compare
// the full text.
inline constexpr char TEXT_NOT_HIRED[] = "NOT HIRED";
inline constexpr char TEXT_WORKER_BUSY[] = "WORKERs BUSY";
inline constexpr char TEXT_NO_WORKER[] = "NO WORKER";
inline constexpr char TEXT_NO_SPACE_ON_SHIP[] = "NO SPACE ON SHIP";
inline constexpr char TEXT_NOT_FOUND[] = "NOT FOUND";
inline constexpr char TEXT_COMPLETE_ORDER[] = "COMPLETE ORDER";
inline constexpr char TEXT_COLLECTED[] = "COLLECTED";
inline constexpr char TEXT_SHIP_TOO_FAR[] = "TOO FAR";
inline constexpr char TEXT_CANT_ENTER[] = "CAN'T ENTER";
inline constexpr char TEXT_GO_TO_ISLAND[] = "GO TO ISLAND!";
inline constexpr char TEXT_ISLAND_ENTRANCE_FEE_TITLE[] = "First entrance Fee";
// A format and not a finished text: `{0}` has to be replaced by the fee before it is shown. With
// 50 it reads "Pay one time 50 gold to enter ?", while unformatted the braces stay visible.
inline constexpr char TEXT_ISLAND_ENTRANCE_FEE_DESC[] = "Pay one time {0} gold to enter ?";
inline constexpr char TEXT_CANT_SELECT[] = "Can't Select";
inline constexpr char TEXT_ASSIGN_CREW_MEMBERS[] = "Assign crew members";
inline constexpr char TEXT_DONE[] = "Done";
inline constexpr char TEXT_ITEM_STOLEN[] = "ITEMS STOLEN";
inline constexpr char TEXT_ALREADY_FULL_HP[] = "Already full HP";
inline constexpr char TEXT_RESTORE_MAX_HP[] = "Restore max HP";
// The placeholders start here. They are marked by name and not by position as `{0}` is, so a
// formatter that fills numbered braces leaves them as they are; the value has to be put in by
// replacing the whole token, with its `@`.
inline constexpr char TEXT_UNIT_VALUE[] = "@unit_value";
inline constexpr char TEXT_SOFT_CURRENCY_VALUE[] = "@soft_currency_value";
inline constexpr char TEXT_HARD_CURRENCY_VALUE[] = "@hard_currency_value";
inline constexpr char TEXT_LAND_HEALER_VALUE[] = "@land_healer_value";
// A new placeholder should not begin with the whole of an existing one, or replacing the shorter
// token would also cut into the longer. None of these five does.
inline constexpr char TEXT_SHIP_REPAIR_VALUE[] = "@ship_repair_value";

}  // namespace brinehold::Constants
