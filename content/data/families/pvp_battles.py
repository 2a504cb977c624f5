"""The duel with another captain: the stretch of open water where it is fought, and the rival's ship on it. The ship
takes its hull, crew and guns from the rival's stored profile; its row here says only how it takes part in the fight."""

PVP_MAP = "pvp_battle_level_0"
# The rival's ship on the duel map. At sea the same captain waits as a `pvp_entry`, which sails in the player's group.
OPPONENT = "pvp_opponent"


def define(content):
    content.add("level_details_data", id=PVP_MAP, isPvp=True, gridType="Cart", backgroundTemplate="gull_sea",
                backgroundAudioId="music_battle")
    content.text(f"Islands/{PVP_MAP}", "Duelling Waters")
    content.add("zone_objects_data", objectId=OPPONENT, typeId=OPPONENT, template="sea_marker", statsId=OPPONENT,
                icon="icon_swords")
    # Its figures and guns come from the profile, and its temperament from those guns; it fights under the pirates'
    # colours so that the player's guns find it.
    content.add("zone_objects_stats_data", statsId=OPPONENT, movementType="ai_fighter_opponent_default",
                aiTypeId="ai_fighter_opponent_default", groupId=["pirates"], showHealthIndicator=True,
                activeCollider=True, isTargetable=True, isDamageable=True)
    # Every opener of a duel names the captain's marker at sea, which leads here.
    content.add("skirmishes_data", id="pvp_duel", skirmishType="Pvp", battleType="Battle", levelDetailsId=PVP_MAP,
                tiledId=PVP_MAP, zoneObjectId="pvp_entry", zoneObjects=[OPPONENT], weaponsDifficultyMultiplier=1,
                armorsDifficultyMultiplier=1, hpDifficultyMultiplier=1, hudIcon="icon_swords",
                panelBanner="icon_swords", mapIcon="icon_swords",
                name=content.text("Skirmishes/pvp_duel_name", "Captain's Duel"),
                description=content.text("Skirmishes/pvp_duel_description",
                                         "Another captain's ship, sailed by their crew. Sink it before time runs out."))
