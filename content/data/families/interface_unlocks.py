"""Commands that switch on an interface element for good, named after the element they unlock."""

from world import command

# id: the element, and the command that runs after it (the chat's preview opens with the duels, where the room is).
UNLOCKS = {
    "ui_enable_world_map_button_map_HUD_zone": "zone_hud.open_world_map",
    "ui_enable_camp_HUD": "level_hud.camp_island",
    "ui_enable_anchor_button_HUD": "zone_hud.anchor",
    "ui_enable_pvp_hud": ("level_hud.open_pvp_panel", "ui_enable_global_chat_preview"),
    "ui_enable_inventory_HUD": "level_hud.inventory_button",
    "ui_enable_object_info_HUD": "level_hud.parent_information_ui",
    "ui_enable_global_chat_preview": "level_hud.global_chat_preview",
    "ui_enable_item_shop": "level_hud.item_shop",
    "ui_enable_crew_HUD": "level_hud.crew_selection",
    "ui_enable_crew_collection_HUD": "level_hud.crew_collection",
}


def define(content):
    for command_id, unlock in UNLOCKS.items():
        element, then = unlock if isinstance(unlock, tuple) else (unlock, "")
        command(content, command_id, "ENABLE_UI", element, **({"chainedCommand": then} if then else {}))
