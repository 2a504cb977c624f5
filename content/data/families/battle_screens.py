"""What the battle screens need of the tables: the bars over ships and forts at sea."""

from world import huds


def define(content):
    # Foes and friends alike wear the AI bar; forts and strongholds their own, and other players' ships theirs.
    for type_id, hud in {"enemy_ship": "enemy_ship_hud", "fort": "fort_hud", "stronghold": "fort_hud",
                         "pvp_opponent": "opponent_ship_hud"}.items():
        huds(content, type_id, idle=hud, holdSelectHUD="", animateSelection=False)
