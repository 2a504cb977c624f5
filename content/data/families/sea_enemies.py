"""The ships that sail against the player, their temperaments, and what their guns leave on the water."""

from collections import namedtuple

from world import SPECIALTIES, command, pairs, span

ENEMY = ["pirates"]
# Every enemy is scaled to the player's pirate level; these are its figures at level 0, where a raider has about half
# the raft's hit points and sinks under its guns in about ten seconds.
Kind = namedtuple("Kind", "name movement hp speed turn weapons armours")
KINDS = {
    "merchant": Kind("Merchant", "AiFlee", 40, 3.4, 120, [], []),
    "raider": Kind("Raider", "AiFighter", 50, 3.2, 140, ["weapon"], []),
    "barge": Kind("Mortar Barge", "AiAOE", 70, 2.2, 80, ["weapon_aoe"], []),
    "mine_layer": Kind("Mine Layer", "AiTrail", 60, 3.8, 150, ["weapon_trail"], []),
    "healer": Kind("Sawbones", "AiHealer", 45, 3, 120, ["heal_spray"], []),
    # A rammer needs a gun as well: its thinker only arms its manoeuvres when a weapon is ready.
    "rammer": Kind("Rammer", "AiRamming", 65, 4.4, 160, ["weapon"], ["ram_bow"]),
    "fort": Kind("Fort", "", 200, 0, 0, ["weapon_aoe", "weapon"], []),
    "tower": Kind("Watchtower", "", 80, 0, 0, ["weapon"], []),
}
# The type that a sea task names, by kind: a merchant is not a raider, and a fort is no ship. The rest are enemy ships.
TYPES = {"merchant": "merchant_ship", "fort": "fort", "tower": "fort"}
# How each kind behaves. A roaming ship picks a new point every few seconds within `roamRadius` of its spawn point.
TEMPERAMENTS = {
    "ai_merchant": {"fleeDistance": 7, "fleeFightMaxTime": 9},
    "ai_raider": {"minFrontRandomDistance": 2, "maxFrontRandomDistance": 4, "minSideRandomDistance": 3,
                  "maxSideRandomDistance": 5},
    "ai_barge": {"minFrontRandomDistance": 5, "maxFrontRandomDistance": 7, "minSideRandomDistance": 4,
                 "maxSideRandomDistance": 6},
    "ai_mine_layer": {"trailForwardDistance": 3, "minFrontRandomDistance": 1, "maxFrontRandomDistance": 2,
                      "minSideRandomDistance": 1, "maxSideRandomDistance": 2},
    "ai_healer": {"minFrontRandomDistance": 1, "maxFrontRandomDistance": 2, "minSideRandomDistance": 2,
                  "maxSideRandomDistance": 3},
    "ai_rammer": {},
    "ai_fort": {},
    # Another player's ship in a PvP battle; the names are fixed in the thinkers.
    "ai_fighter_opponent_default": {"minFrontRandomDistance": 2, "maxFrontRandomDistance": 4,
                                    "minSideRandomDistance": 3, "maxSideRandomDistance": 5},
    "ai_aoe_opponent_default": {"minFrontRandomDistance": 5, "maxFrontRandomDistance": 7, "minSideRandomDistance": 4,
                                "maxSideRandomDistance": 6},
    "ai_trail_opponent_default": {"trailForwardDistance": 3},
    "ai_ramming_opponent_default": {},
    # Another player's ship waiting at sea to be challenged: it idles about its spawn point and shies from a hit.
    "ai_rival_at_sea": {"roamRadius": 3, "fleeDistance": 4},
}
SHARED_TEMPERAMENT = {"roamRadius": 5, "roamThinkTime": span(2, 4), "playerTargetRadius": 14,
                      "fightThinkTime": span(1, 2), "fightManoeuvreTime": span(3, 5),
                      "fightManoeuvreDuration": span(0.8, 1.4), "fightManoeuvreDistance": 3,
                      "fleeDistance": 6, "fleeFightMaxTime": 6}
POOL_SECONDS = 6


def define(content):
    content.add("vfx_data", id="ram_spray_fx", template="ram_spray_fx", isUniqueOnTrigger=True, followsTrigger=True)
    content.add("audio_data", id="sink", assetId="sink", template="template_audio", executionType="Sound",
                levelType="World", volumeRange=span(1), pitchRange=span(0.9, 1.1))
    for ai_id, members in TEMPERAMENTS.items():
        content.add("ai_config_data", id=ai_id, **SHARED_TEMPERAMENT | members)
    sink = command(content, "enemy_sinks", "SPAWN_IN_ZONE", "zone_crate", audioId="sink", vfx="splash_fx")
    fades = command(content, "lingering_pool_fades", "PLAY_AUDIO_VISUAL", destroyTrigger=True, vfx="puff_fx")
    for number, specialty in enumerate(SPECIALTIES):
        define_enemy_gear(content, number, specialty)
        define_pool(content, number, fades)
        for stem, kind in KINDS.items():
            define_enemy(content, stem, kind, number, sink)


def define_enemy(content, stem, kind, number, sink):
    object_id = f"zone_enemy_{stem}_{number}"
    is_fort = stem in ("fort", "tower")
    content.add("zone_objects_data", objectId=object_id, typeId=TYPES.get(stem, "enemy_ship"),
                template=object_id, statsId=object_id, appliesDifficultyScaling=True, onDestroyCommand=sink,
                icon="icon_ship")
    gear = [f"{weapon}_{number}_rarity_0" for weapon in kind.weapons]
    gear += [f"{armour}_{number}" for armour in kind.armours] or [f"resist_{number}_rarity_0"]
    content.add("zone_objects_stats_data", statsId=object_id, movementType=kind.movement,
                aiTypeId="ai_fort" if is_fort else f"ai_{stem}", groupId=ENEMY + (["fort"] if is_fort else []),
                hp=kind.hp, hpCap=kind.hp * 20, maxSpeed=kind.speed, maxSpeedCap=8, acceleration=kind.speed,
                turnSpeed=kind.turn, turnAcceleration=kind.turn * 3, showHealthIndicator=True, activeCollider=True,
                isTargetable=True, isDamageable=True, equipmentList=pairs({piece: 0 for piece in gear}))
    content.text(f"GridObjects/{object_id}", kind.name)


def define_enemy_gear(content, number, specialty):
    """A healing spray and a ramming bow of each specialty, which only enemies carry."""
    spray, bow = f"heal_spray_{number}_rarity_0", f"ram_bow_{number}"
    content.add("equipments_data", id=spray, type="Weapon", specialty=specialty.title(), featureImage="icon_heart")
    content.add("weapons_data", id=spray, weaponType="Base", aimAngleRange=span(0, 180),
                shootingPatternId="single_shot", baseDamage=-8, reloadTime=2.5, MaxRange=7, bulletSpeed=9,
                aoeDamageRange=1, hitChance=0.2, bulletHeightScale=1.2, bulletTemplate="template_bullet",
                bulletHitVFX="heal_vfx", bulletMissVFX="splash_fx", shadowMinScale=0.5)
    content.add("equipments_data", id=bow, type="Armor", specialty=specialty.title(), featureImage="icon_ship")
    content.add("armors_data", id=bow, baseResistance=1, addedResistanceValue=0.3, sameSpecialtyFactor=1,
                differentSpecialtyFactor=0.5, ramBaseDamage=22, addedRamDamageValue=3, minRammingSpeed=0.6,
                ramDamageReloadTime=1.5, ramHitVFX="hit_fx", ramSpeedVFX="ram_spray_fx")


def define_pool(content, number, fades):
    """What a lingering weapon leaves: a patch of sea that harms whatever sails through it, for a while."""
    pool = f"paoe_pool_{number}"
    content.add("equipments_data", id=pool, type="Weapon", specialty=SPECIALTIES[number].title(),
                featureImage="icon_ship")
    content.add("weapons_data", id=pool, weaponType="Paoe", aimAngleRange=span(0, 180),
                shootingPatternId="single_shot", baseDamage=6, addedDamageValue=0.6, reloadTime=1, MaxRange=1,
                bulletSpeed=-1, aoeDamageRange=1, bulletTemplate="template_bullet", bulletHitVFX="hit_fx")
    content.add("zone_objects_data", objectId=pool, typeId="paoe", template="paoe_pool", statsId=pool,
                sessionVolatile=True, ignoreZoneCompletion=True, groupSpawnTimeout=span(POOL_SECONDS),
                disableOnTimeout=True, onTimeoutCommand=fades, isTimeScalable=True)
    content.add("zone_objects_stats_data", statsId=pool, groupId=ENEMY, hp=1, hpCap=1, activeCollider=False,
                equipmentList=pairs({pool: 0}))
    command(content, f"leave_paoe_{number}", "SPAWN_IN_ZONE", pool)
