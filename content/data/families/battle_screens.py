"""What the battle screens need of the tables: the bars over ships and forts at sea, the three strongholds of the
Brine Sea with their difficulties and timed challenges, and the two fort arenas of the tribes."""

from world import SPECIALTIES, huds, loot, pairs, span

# The strongholds by specialty: the name, the pirate levels that open each of its difficulties (in that order, so that
# the hardest open one is also the last open one), and who holds it. Each stands in the area of the Brine Sea that opens
# at the level of its first difficulty.
STRONGHOLDS = {
    "pierce": ("Harpoon Hold", [4, 6, 8], "Grimsby's Harpooners guard the strait. Cut their lines to sail on."),
    "blast": ("Powder Keep", [8, 10, 12], "The Powder Kegs hold the channel. Break their line to sail on."),
    "impact": ("Iron Bastion", [10, 12, 14], "Fennick's Ironjaws have chained the shoals. Batter the chain down."),
}
DIFFICULTY_NAMES = ["Outer Wall", "Harbour Chain", "The Keep"]
# By stronghold and difficulty: the ships on the map besides the keep, and the share of their hit points, gun damage
# and armour; the foes grow with the captain's level on top of this. Each stage is measured against the ship and guns
# of level 1 that a captain may still sail at the level that opens it, steered plainly at the nearest foe and around it
# at gun range. Harpoon Hold's Outer Wall is met with the sloop and its one gun at level 4: keep and escort sink in
# about half a minute while the sloop keeps about half of its hull. Every later stage is a harder fight, against more
# ships, that she wins in about 20 s with about a third of her hull left. Over six draws of the fight's dice she kept:
# - Harpoon Hold: at level 6 the sloop with two guns 23 to 47 % of her hull; at level 8 the cutter with three, 29 to
#   55 %.
# - Powder Keep: at level 10 the brig with four 28 to 60 %; at level 12 the frigate with five, 14 to 46 %.
# - Iron Bastion: at level 12 the frigate with five 10 to 48 %; at level 14 the galleon with six, 39 to 51 %.
# None sank. Small steps matter: with the sloop at level 6, a share of 0.5 of the hit points and 0.3 of the damage sinks
# her, and at Powder Keep's Keep a damage share of 0.45 sank the frigate in one draw of nine.
DIFFICULTY_STRENGTH = {
    "pierce": [(1, 0.4, 0.2, 1.0), (2, 0.4, 0.2, 1.0), (3, 0.4, 0.25, 1.0)],
    "blast": [(1, 0.4, 0.2, 1.0), (2, 0.6, 0.35, 1.0), (3, 0.7, 0.38, 1.0)],
    "impact": [(1, 0.4, 0.2, 1.0), (2, 0.8, 0.4, 1.0), (3, 0.6, 0.45, 1.0)],
}
# The renown that each fall of a stronghold pays, by difficulty. The hold of the middle waters, rebuilt a minute after,
# is the way from level 5 to 6 there.
RENOWN = 90
# Seconds within which a win earns each challenge's loot.
CHALLENGES = {"swift": 90, "steady": 240}
# Seconds that a stronghold takes to rebuild after it was won, before it can be attacked again.
REBUILD_SECONDS = 60
# The island whose grid a won arena frees, the arena's map, the defenders, and the level it suits.
ARENAS = {
    "island_level_rev_13": ("fort_arena_rev_13", 1, ["zone_enemy_raider_1", "zone_enemy_barge_1"], 4),
    "island_level_rev_2": ("fort_arena_rev_2", 2, ["zone_enemy_rammer_2", "zone_enemy_raider_2", "zone_enemy_healer_2"],
                           8),
}


def define(content):
    # Foes and friends alike wear the AI bar; forts and strongholds their own, and other players' ships theirs.
    for type_id, hud in {"enemy_ship": "enemy_ship_hud", "merchant_ship": "enemy_ship_hud", "fort": "fort_hud",
                         "stronghold": "fort_hud", "pvp_opponent": "opponent_ship_hud"}.items():
        huds(content, type_id, idle=hud, holdSelectHUD="", animateSelection=False)
    for specialty, stronghold in STRONGHOLDS.items():
        define_stronghold(content, specialty, *stronghold)
    for island, arena in ARENAS.items():
        define_arena(content, island, *arena)
    content.text("Battle/ArenaDescription", "The tribe has walled in the island. Sink the escort, then the fort.")


def define_stronghold(content, specialty, name, unlocks, description):
    number = SPECIALTIES.index(specialty)
    stronghold = f"zone_stronghold_type_{specialty}"
    battle_map = f"stronghold_{specialty}_battle"
    content.add("level_details_data", id=battle_map, isSkirmish=True, gridType="Cart",
                backgroundTemplate="skirmish_sea", backgroundAudioId="music_sea")
    content.text(f"Islands/{battle_map}", name)
    content.text(f"Forts/{stronghold}", name)
    # The stronghold at sea wears the marker that sails in; the keep that defends it on its battle map wears a bar.
    # Its timer stands still until a win starts it, and stops again once the stronghold is rebuilt.
    content.add("zone_objects_data", objectId=stronghold, typeId="stronghold", template=f"zone_enemy_fort_{number}",
                persistInZone=True, showOnMap=True, mapUIIcon="ui_map_fort", icon="icon_swords",
                onTimeoutCommand="save_game", groupSpawnTimeout=span(REBUILD_SECONDS), disableTimeoutOnAwake=True,
                disableOnTimeout=True)
    huds(content, stronghold, idle="stronghold_hud", holdSelectHUD="", animateSelection=False)
    keep = f"{stronghold}_keep"
    content.add("zone_objects_data", objectId=keep, typeId="stronghold", template=f"zone_enemy_fort_{number}",
                statsId=f"zone_enemy_fort_{number}", appliesDifficultyScaling=True, icon="icon_chest")
    content.text(f"GridObjects/{keep}", "The Keep")
    content.text(f"Battle/StrongholdDescription_{specialty}", description)
    battles = []
    strengths = DIFFICULTY_STRENGTH[specialty]
    for grade, (unlock, (ships, hp, damage, armour)) in enumerate(zip(unlocks, strengths), start=1):
        skirmish = f"{stronghold}_{grade}"
        battle = f"{stronghold}_battle_{grade}"
        battles.append(battle)
        rolls = [loot(content, f"{skirmish}_roll", one_of={
            loot(content, f"{skirmish}_gold", {"sc": 40 * grade}): 3,
            loot(content, f"{skirmish}_gems", {"hc": grade}): 1,
            loot(content, f"{skirmish}_fame", {"reputation": 4 * grade}): 1,
        })] * 3
        content.add("skirmishes_data", id=skirmish, skirmishType="Skirmish", levelDetailsId=battle_map,
                    tiledId=battle_map, battleType="Battle",
                    zoneObjects=[keep] + [f"zone_enemy_raider_{number}"] * ships,
                    lootId=loot(content, f"{skirmish}_loot", {"xp": RENOWN * grade}, also=rolls), hudIcon="icon_swords",
                    mapIcon=f"ui_map_stronghold_difficulty_{grade}", name=f"Battle/{skirmish}",
                    description=f"Battle/StrongholdDescription_{specialty}", weaponsDifficultyMultiplier=damage,
                    armorsDifficultyMultiplier=armour, hpDifficultyMultiplier=hp)
        content.text(f"Battle/{skirmish}", DIFFICULTY_NAMES[grade - 1])
        challenges = []
        for kind, seconds in CHALLENGES.items():
            challenge = f"{skirmish}_{kind}"
            prize = {"hc": grade} if kind == "swift" else {"sc": 30 * grade}
            content.add("challenges_data", challengeId=challenge, duration=seconds,
                        lootId=loot(content, f"{challenge}_loot", prize))
            challenges.append(challenge)
        content.add("strongholds_battle_data", id=battle, skirmishId=skirmish, unlockPirateLevel=unlock,
                    challengeIds=challenges)
    content.add("strongholds_data", strongholdId=stronghold, strongholdBattleIds=battles)


def define_arena(content, island, arena_map, specialty, ships, level):
    content.add("level_details_data", id=arena_map, isArena=True, gridType="Cart", backgroundTemplate="gull_sea",
                backgroundAudioId="music_sea")
    content.text(f"Islands/{arena_map}", "Fort Arena")
    gear = {f"weapon_aoe_{specialty}_rarity_0": 1, f"resist_{specialty}_rarity_0": 1}
    content.add("fort_arenas_data", id=island, tiledArena=arena_map, fortHp=400, fortEquipment=pairs(gear),
                ships=ships, weaponsDifficultyMultiplier=1, armorsDifficultyMultiplier=1, hpDifficultyMultiplier=1,
                recommendedPirateLevel=level, fortId=define_arena_fort(content, specialty), fortTribeIcon="icon_skull")


def define_arena_fort(content, specialty):
    """An arena's fort: the tribe's fort at sea, but counted among the arena's fighters, which its screen follows."""
    object_id = f"arena_fort_{specialty}"
    content.add("zone_objects_data", objectId=object_id, typeId="fort", template=f"zone_enemy_fort_{specialty}",
                statsId=object_id, appliesDifficultyScaling=True, icon="icon_swords")
    gear = [f"weapon_aoe_{specialty}_rarity_0", f"weapon_{specialty}_rarity_0", f"resist_{specialty}_rarity_0"]
    content.add("zone_objects_stats_data", statsId=object_id, movementType="AiFighter", aiTypeId="ai_fort",
                groupId=["pirates", "fort"], hp=200, hpCap=4000, maxSpeed=0, maxSpeedCap=0, acceleration=0,
                turnSpeed=0, turnAcceleration=0, showHealthIndicator=True, activeCollider=True, isTargetable=True,
                isDamageable=True, equipmentList=pairs({piece: 0 for piece in gear}))
    content.text(f"GridObjects/{object_id}", "Tribal Fort")
    return object_id
