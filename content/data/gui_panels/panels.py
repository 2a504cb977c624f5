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


def rows():
    for layer, panel_ids in LAYERS.items():
        for panel_id in panel_ids.split():
            yield {"panelId": panel_id, "templatePath": f"panels/{panel_id}", "canvasId": layer}
