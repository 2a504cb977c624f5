"""The effects that many features share. Each has the template of its own name, in views/entities/."""

# Seconds, and the sound that goes with it. An effect of 0 seconds stays until its user removes it.
ON_ISLANDS = {
    "merge_fx": (1, ""), "sparkle_fx": (1, ""), "puff_fx": (1, ""), "item_reward_vfx": (1, ""), "build_fx": (1, ""),
    "extension_upgrade_fx": (1, "level_up"), "PremiumLand_unlock_fx": (1, "level_up"), "cloud_lift_fx": (1, ""),
    "heal_land_fx": (1, ""), "harvest_fx": (0, ""), "harvest_target_fx": (0, ""),
}
AT_SEA = {"splash_fx": (1, "splash"), "hit_fx": (1, "hit"), "explosion_fx": (1, "hit"), "heal_vfx": (1, "")}

MESSAGES = ["floating_text_fx", "floating_text_with_icon_fx", "sc_floating_text_fx", "hc_floating_text_fx",
            "plans_floating_text_fx", "battle_tokens_floating_text_fx"]
BATTLE_TEXTS = ["hit_floating_text_pierce_fx", "hit_floating_text_blast_fx", "hit_floating_text_impact_fx",
                "crit_hit_floating_text_fx", "miss_floating_text_fx", "immune_floating_text_fx",
                "reflect_floating_text_fx", "floating_text_heal_fx", "floating_text_heal_fx_enemy"]

# Seconds, the panel and view to which it flies, and the sound of its arrival.
FLYING = {
    "floating_coin_fx": (0.7, "currency_hud.sc_icon", "coin"),
    "floating_gem_fx": (0.7, "currency_hud.hc_icon", "gem"),
    "floating_plans_fx": (0.7, "currency_hud.plans_icon", "pop"),
    "floating_battle_tokens_fx": (0.7, "currency_hud.battle_tokens_icon", "pop"),
    "floating_xp_text_fx": (0.9, "pirate_level_hud.xp_icon", "pop"),
    "floating_xp_text_ship_fx": (1.7, "pirate_level_hud.xp_icon", "pop"),
    "floating_crew_member_fx": (0.9, "level_hud.crew_selection", "pop"),
    "inventory_fx": (0.7, "level_hud.inventory_button", "pop"),
    "floating_reputation_fx": (0.7, "skirmish_win_panel.reputation_icon", "pop"),
    "floating_mail_fx": (0.9, "premium_purchase_overlay.mailbox_icon", "pop"),
}
# Those whose counter lights up as they arrive.
FLASHING = {"floating_coin_fx", "floating_gem_fx", "floating_xp_text_fx"}


def effect(name, seconds, **members):
    return {"id": name, "template": name, "activeTime": seconds, **members}


def rows():
    for name, (seconds, sound) in {**ON_ISLANDS, **AT_SEA}.items():
        yield effect(name, seconds, ignoreTimescale=True, audioId=sound)
    for name in MESSAGES:
        yield effect(name, 1.4, isGUI=True, ignoreTimescale=True)
    for name in BATTLE_TEXTS:
        yield effect(name, 0.8, isGUI=True, ignoreTimescale=True)
    for name, (seconds, target, sound) in FLYING.items():
        yield effect(name, seconds, isGUI=True, ignoreTimescale=True, moveToPanel=target, destroyAudioId=sound,
                     flashPanel=target if name in FLASHING else "")
    yield effect("fusion_star_fx", 0.8, isGUI=True, ignoreTimescale=True, audioId="pop")
