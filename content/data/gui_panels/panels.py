"""Every panel, by layer from the bottom up. The template of the panel X is content/views/panels/X.xml."""

LAYERS = {
    "HUD": """
        level_hud zone_hud skirmish_hud fort_arena_hud pvp_hud fleet_invasion_hud
        mini_map currency_hud pirate_level_hud
    """,
    "PANEL": """
        intro_tutorial_panel interaction_blocker_panel pirate_level_info_ui plans_information_panel object_info_panel
        inventory_panel island_details_panel mailbox_panel mailbox_letter_panel quest_panel

        locked_object_panel crew_depot_selection_panel upgrade_equipment_panel evolve_equipment_panel
        ship_part_info_panel equipment_info_panel salvage_information_panel trade_fleet_information_panel
        wonder_info_panel

        zone_map_panel zone_map_info_panel player_ship_respawn_panel zone_boss_victory_panel chapter_skirmish_victory
        skirmish_enter_panel skirmish_win_panel skirmish_lose_panel stronghold_enter_panel
        fort_arena_enter_panel fort_arena_win_panel fort_arena_lose_panel

        management_panel figurehead_info_panel crew_xp_tier_info crew_collection_panel crew_member_card_panel
        crew_fusion_panel crew_fusion_info_panel crew_fusion_confirmation_panel

        pvp_panel pvp_enter_panel pvp_win_panel pvp_lose_panel pvp_info_panel pvp_league_info_panel
        pvp_player_info_panel

        fleet_panel fleet_finder_panel fleet_search_panel fleet_join_panel fleet_info_panel fleet_create_panel
        fleet_flag_panel fleet_created_confirmation fleet_disband_panel fleet_kick_panel fleet_player_info_panel
        fleet_invasion_enter_panel fleet_invasion_reward_info_panel fleet_invasion_results

        settings_panel cloud_settings_panel cloud_save_panel naming_panel report_panel review_panel

        item_shop_panel currency_shop_panel black_market_panel black_market_information_panel starter_pack_panel
        premium_land_panel out_of_gold_panel out_of_gems_panel too_many_battle_tokens_panel
    """,
    "OVERLAY": """
        information_panel confirmation_panel notification_panel update_notification_panel progress_reset_panel
        disconnect_panel reconnect_panel ban_panel

        dialogs_panel tutorial_panel pirate_levelUp_dialog

        island_claimed_overlay island_discovery_overlay stronghold_discovery_panel
        pvp_rank_up_overlay pvp_rank_down_overlay pvp_chest_overlay fleet_join_overlay
        premium_purchase_overlay premium_purchase_complete_panel deferred_purchase_information

        loading loading_opaque loading_cloud loading_state_map store_payment_sheet
    """,
}


# The build writes one header per panel, ui/panel_ids/<id>.h, which defines its id as a constant in code. The constant
# is PANEL_ID_ and the id in capitals, as PANEL_ID_LEVEL_HUD for level_hud, unless this table names it otherwise.
CODE_NAMES = {
    "intro_tutorial_panel": "PANEL_ID_TUTORIAL_INTRO",
    "interaction_blocker_panel": "PANEL_ID_INTERACTION_BLOCKER",
    "object_info_panel": "PANEL_OBJECT_INFO",
    "quest_panel": "PANEL_QUEST_PANEL",
    "crew_depot_selection_panel": "PANEL_ID_CREW_DEPOT_SELECTION",
    "upgrade_equipment_panel": "PANEL_ID_UPGRADE_EQUIPMENT",
    "evolve_equipment_panel": "PANEL_ID_EVOLUTION_PANEL",
    "equipment_info_panel": "PANEL_EQUIPMENT_INFO",
    "salvage_information_panel": "PANEL_SALVAGE_INFO",
    "trade_fleet_information_panel": "PANEL_TRADE_FLEET_INFO",
    "wonder_info_panel": "PANEL_ID_WONDER_INFO",
    "zone_map_panel": "PANEL_ID_ZONE_MAP",
    "zone_map_info_panel": "PANEL_ID_ZONE_MAP_INFO",
    "player_ship_respawn_panel": "PANEL_ID_PLAYER_SHIP_RESPAWN",
    "skirmish_enter_panel": "PANEL_SKIRMISH_ENTER_PANEL",
    "skirmish_win_panel": "PANEL_SKIRMISH_WIN_PANEL",
    "skirmish_lose_panel": "PANEL_SKIRMISH_LOSE_PANEL",
    "stronghold_enter_panel": "PANEL_ID_STRONGHOLD_ENTER",
    "fort_arena_enter_panel": "PANEL_FORT_ARENA_ENTER",
    "fort_arena_win_panel": "PANEL_FORT_ARENA_WIN",
    "fort_arena_lose_panel": "PANEL_FORT_ARENA_LOSE",
    "crew_collection_panel": "PANEL_ID_CREW_COLLECTION",
    "crew_member_card_panel": "PANEL_ID_CREW_CARD_PANEL",
    "crew_fusion_panel": "PANEL_ID_CREW_FUSION",
    "crew_fusion_info_panel": "PANEL_ID_CREW_FUSION_INFO",
    "crew_fusion_confirmation_panel": "PANEL_ID_CREW_FUSION_CONFIRMATION",
    "pvp_panel": "PANEL_PVP_PANEL",
    "pvp_enter_panel": "PANEL_PVP_ENTER_PANEL",
    "pvp_win_panel": "PANEL_PVP_WIN_PANEL",
    "pvp_lose_panel": "PANEL_PVP_LOSE_PANEL",
    "pvp_info_panel": "PANEL_PVP_INFO_PANEL",
    "pvp_league_info_panel": "PANEL_PVP_LEAGUE_INFO_PANEL",
    "pvp_player_info_panel": "PANEL_PVP_PLAYER_INFO_PANEL",
    "fleet_created_confirmation": "PANEL_ID_FLEET_CREATE_CONFIRM_PANEL",
    "fleet_player_info_panel": "PANEL_FLEET_PLAYER_INFO_PANEL",
    "fleet_invasion_enter_panel": "PANEL_ID_FLEET_INVASION_ENTER",
    "fleet_invasion_reward_info_panel": "PANEL_ID_FLEET_INVASION_INFO_DETAILS",
    "naming_panel": "PANEL_NAMING_PANEL",
    "report_panel": "PANEL_REPORT",
    "review_panel": "PANEL_ID_REVIEW",
    "item_shop_panel": "PANEL_ID_SHOP_ITEM",
    "currency_shop_panel": "PANEL_ID_CURRENCY_SHOP",
    "black_market_panel": "PANEL_ID_BLACK_MARKET",
    "black_market_information_panel": "PANEL_ID_BLACK_INFO",
    "out_of_gold_panel": "PANEL_ID_OUT_OF_GOLD",
    "out_of_gems_panel": "PANEL_ID_OUT_OF_GEMS",
    "too_many_battle_tokens_panel": "PANEL_ID_TOO_MANY_BATTLE_TOKENS",
    "information_panel": "PANEL_ID_INFORMATION",
    "confirmation_panel": "PANEL_ID_CONFIRMATION",
    "notification_panel": "PANEL_NOTIFICATION",
    "update_notification_panel": "PANEL_ID_UPDATE_NOTIFICATION",
    "ban_panel": "PANEL_BAN",
    "dialogs_panel": "PANEL_ID_DIALOGS",
    "tutorial_panel": "PANEL_VIEW_ID_TUTORIAL",
    "pirate_levelUp_dialog": "PANEL_ID_PIRATE_LEVEL_UP_DIALOG",
    "island_claimed_overlay": "PANEL_ID_ISLAND_CLAIMED",
    "island_discovery_overlay": "PANEL_ID_ISLAND_DISCOVERY",
    "stronghold_discovery_panel": "PANEL_ID_STRONGHOLD_DISCOVERY",
    "pvp_rank_up_overlay": "PANEL_PVP_RANK_UP_OVERLAY",
    "pvp_rank_down_overlay": "PANEL_PVP_RANK_DOWN_OVERLAY",
    "pvp_chest_overlay": "PANEL_PVP_CHEST_OVERLAY",
    "premium_purchase_complete_panel": "PANEL_ID_PREMIUM_PURCHASE_COMPLETE",
    "loading_state_map": "PANEL_ID_LOADING_MAP_STATE",
}


def rows():
    for layer, panel_ids in LAYERS.items():
        for panel_id in panel_ids.split():
            yield {"panelId": panel_id, "templatePath": f"panels/{panel_id}", "canvasId": layer}
