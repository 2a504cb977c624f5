"""The states of the interface and the panels of each. Changing the state closes the panels that the new one lacks."""

PLAYER = ["currency_hud", "pirate_level_hud"]

STATES = {
    "loading_state": ["loading"],
    "loading_state_map": ["loading_state_map"],
    "level_hud_state": ["level_hud", *PLAYER],
    "zone_ui_state": ["zone_hud", "mini_map", *PLAYER],
    "skirmish_ui_state": ["skirmish_hud"],
    "fort_arena_ui_state": ["fort_arena_hud"],
    "pvp_ui_state": ["pvp_hud"],
    "fleet_invasion_ui_state": ["fleet_invasion_hud"],
    "world_map_state": ["zone_map_panel"],
    "player_ship_respawn_panel_state": [*PLAYER, "player_ship_respawn_panel"],
    "zone_boss_victory_state": ["zone_boss_victory_panel"],
    "management_panel_state": ["management_panel"],
    "crew_collection_state": ["crew_collection_panel"],
    "crew_fusion_panel_state": ["crew_fusion_panel"],
    "depot_crew_panel_State": [*PLAYER, "crew_depot_selection_panel"],
    "equipment_upgrade_state": ["upgrade_equipment_panel"],
    "evolution_state": ["evolve_equipment_panel"],
    "mailbox_state": [*PLAYER, "mailbox_panel"],
    "shop_item_panel_state": ["currency_hud", "item_shop_panel"],
    "black_market_panel_state": ["currency_hud", "black_market_panel"],
    "starter_pack_state": [*PLAYER, "starter_pack_panel"],
    "premium_land_state": [*PLAYER, "premium_land_panel"],
}


def substate_of(state):
    return f"{state}_default"
