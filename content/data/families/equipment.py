"""Weapons, armour and figureheads, what it takes to improve them, and what the scrapyard pays for them."""

from collections import namedtuple

from world import (ANYWHERE, RARITIES, SCRAP, SPECIALTIES, command, item, merge_chain, order, order_huds, pairs,
                   plain_huds, span)

TABLE = "equipment_grid_objects_data"
# Only a piece with such a command counts for the tasks that ask for something to be equipped.
EQUIP = "equip_piece"
LEVELS_PER_RARITY = 5
TOP_LEVEL = LEVELS_PER_RARITY * len(RARITIES) - 1
RARITY_TITLES = ["", "Fine ", "Captain's ", "Admiral's ", "Fabled "]

# `names` go by specialty. `damage` is that of one shot of a common piece at its first level.
Kind = namedtuple("Kind", "names description damage members")
WEAPONS = {
    "weapon": Kind(["Harpoon Gun", "Cannon", "Carronade"], "Fires at the nearest enemy.", 14, {
        "weaponType": "Base", "shootingPatternId": "single_shot", "reloadTime": 1.5, "MaxRange": 8, "bulletSpeed": 14,
        "aoeDamageRange": 0.5, "bulletHeightScale": 0.6, "hitChance": 0.3, "criticalChance": 0.1}),
    "weapon_aoe": Kind(["Arrow Rack", "Mortar", "Catapult"], "Slow, far-reaching, and hard on crowds.", 30, {
        "weaponType": "Aoe", "shootingPatternId": "single_shot", "reloadTime": 3.2, "MinRange": 2, "MaxRange": 10,
        "bulletSpeed": 9, "aoeDamageRange": 1.8, "bulletHeightScale": 2.5, "hitChance": 0.6, "criticalChance": 0.05,
        "bulletHitVFX": "explosion_fx", "scaleBulletHitVFX": True, "scaleBulletMissVFX": True,
        "AoeIndicatorTemplate": "template_aoe_indicator", "AoeAnticipationTime": 0.8}),
    "weapon_paoe": Kind(["Urchin Thrower", "Fire Pot", "Whirlpool Drum"], "Spoils a whole patch of sea.", 12, {
        "weaponType": "Paoe", "shootingPatternId": "ring_of_three", "reloadTime": 3, "MaxRange": 7, "bulletSpeed": 8,
        "aoeDamageRange": 1.2, "bulletHeightScale": 2, "hitChance": 0.4, "scaleBulletMissVFX": True,
        "AoeIndicatorTemplate": "template_aoe_indicator", "AoeAnticipationTime": 0.6}),
    "weapon_trail": Kind(["Caltrop Chute", "Mine Rack", "Barrel Ramp"], "A present for whoever follows you.", 20, {
        "weaponType": "Trail", "shootingPatternId": "dropped_astern", "reloadTime": 1.5, "MaxRange": 5,
        "bulletSpeed": -1, "aoeDamageRange": 2.5, "scaleBulletMissVFX": True}),
}
ARMOURS = [
    ("Turtle Shell", "Turns harpoons aside, and sometimes back.", {"reflectDamage": 0.1}),
    ("Wet Hides", "They smell dreadful and will not burn.", {}),
    ("Iron Ram", "Takes a knock, and gives one at full speed.",
     {"ramBaseDamage": 25, "addedRamDamageValue": 4, "minRammingSpeed": 3, "ramDamageReloadTime": 2,
      "ramHitVFX": "hit_fx"}),
]
FIGUREHEADS = {"pierce": "Swordfish", "blast": "Dragon", "impact": "Ram"}
FINISHES = ["Driftwood", "Painted", "Silvered", "Jewelled", "Golden"]

# Other commands run this one by its id.
LEVEL_UP = "LEVEL_UP_EQUIPMENT_COMMAND"


def define(content):
    command(content, EQUIP, "PLAY_AUDIO_VISUAL", audioId="hit", tutorialTrigger="equip")
    command(content, LEVEL_UP, LEVEL_UP, audioId="level_up")
    command(content, "begin_evolution", "BEGIN_EVOLUTION")
    command(content, "evolve_equipment", "TRIGGER_EVOLUTION", destroyTrigger=True, audioId="level_up")
    define_patterns(content)
    for number, specialty in enumerate(SPECIALTIES):
        define_upgrades(content, specialty)
        define_evolutions(content, specialty)
        define_figureheads(content, specialty)
        for rarity in range(len(RARITIES)):
            for stem in WEAPONS:
                define_weapon(content, f"{stem}_{number}_rarity_{rarity}", stem, number, rarity)
            define_armour(content, number, rarity)
    define_weapon(content, "weapon_1_rarity_0_tutorial", "weapon", 1, 0)
    for type_id in ("weapon", "armor"):
        order_huds(content, type_id, "equipment_idle_hud", "equipment_hud")
    plain_huds(content, "figurehead")
    define_salvage(content)


def define_patterns(content):
    table = "shooting_patterns_data"
    content.add(table, id="single_shot", shootPattern="Dot", amountShoots=1)
    content.add(table, id="ring_of_three", shootPattern="Circle", amountShoots=3, delayBetweenShoots=0.1,
                shootingCircleRadius=0.9, angleBetweenShoots=120)
    content.add(table, id="dropped_astern", shootPattern="Dot", amountShoots=1, targetsSelf=True)


def define_piece(content, object_id, stem, kind, name, description, number, rarity):
    """The rows that weapons and armour have alike."""
    specialty, name = SPECIALTIES[number], RARITY_TITLES[rarity] + name
    icon = f"{stem}_{number}_rarity_{rarity}"
    item(content, object_id, kind.lower(), name, description, table=TABLE, template="template_equipment", icon=icon,
         positionOnTypeCells=[*ANYWHERE, "extension", "salvage"], softCurrencyPrice=40 * 2**rarity,
         orderListId=f"upgrade_{specialty}_equipment")
    evolution = {}
    if rarity + 1 < len(RARITIES):
        evolution = {"evolutionOutput": f"{stem}_{number}_rarity_{rarity + 1}",
                     "evolutionTypeOrder": f"equipment_evolution_order_level_{rarity}_{specialty}"}
    content.add("equipments_data", id=object_id, featureImage=icon, type=kind, specialty=specialty.title(),
                rarity=RARITIES[rarity], maxLevel=LEVELS_PER_RARITY * (rarity + 1) - 1, onEquipCommand=EQUIP,
                **evolution)
    content.text(f"Equipment/{object_id}", name)
    content.text(f"EquipmentDescriptions/{object_id}", description)


def define_weapon(content, object_id, stem, number, rarity):
    kind = WEAPONS[stem]
    define_piece(content, object_id, stem, "Weapon", kind.names[number], kind.description, number, rarity)
    if stem == "weapon_paoe":
        # The shot leaves a patch of sea behind that goes on harming for a while.
        kind = kind._replace(members=kind.members | {"onBulletDestroyCommand": f"leave_paoe_{number}"})
    row = {"id": object_id, "aimAngleRange": span(0, 180), "baseDamage": round(kind.damage * (1 + 0.25 * rarity)),
           "addedDamageValue": round(kind.damage * 0.1, 1), "bulletTemplate": "template_bullet", "shadowMinScale": 0.5,
           "bulletHitVFX": "hit_fx", "bulletMissVFX": "splash_fx"}
    content.add("weapons_data", **row | kind.members)


def define_armour(content, number, rarity):
    object_id = f"resist_{number}_rarity_{rarity}"
    name, description, members = ARMOURS[number]
    define_piece(content, object_id, "resist", "Armor", name, description, number, rarity)
    content.add("armors_data", id=object_id, baseResistance=2 + rarity, addedResistanceValue=0.3,
                sameSpecialtyFactor=1, differentSpecialtyFactor=0.5, **members)


def define_upgrades(content, specialty):
    stages = []
    for level in range(TOP_LEVEL + 1):
        stages.append(f"equipment_upgrade_order_level_{level}_{specialty}")
        content.add("list_order_list_data", id=stages[-1], levelThreshold=level,
                    ingredients=pairs({f"gunpowder_{specialty}": 2 + level}), scCost=15 * (level + 1),
                    hcCost=3 + level, completionTime=3 + 2 * level, onCompleteCommand="begin_evolution")
    # The magnifier beside a powder that the hold lacks says where that powder is won.
    order(content, f"upgrade_{specialty}_equipment", {}, "begin_evolution", listOfTypeOrderList=stages, rewardXp=6,
          requiresCompleteConfirmation=True, resetWhenCompleted=True, canForceFill=True,
          infoPanelID="equipment_info_panel",
          hintMapping=pairs({f"gunpowder_{specialty}": f"hint_gunpowder_{specialty}"}))


def define_evolutions(content, specialty):
    for rarity in range(len(RARITIES) - 1):
        wanted = {f"seastone_{specialty}": 2 + 2 * rarity, SCRAP: 5 * rarity, f"great_seastone_{specialty}": rarity - 1}
        order(content, f"equipment_evolution_order_level_{rarity}_{specialty}",
              {type_id: amount for type_id, amount in wanted.items() if amount > 0}, "evolve_equipment",
              seconds=20 * (rarity + 1), scCost=150 * (rarity + 1), rewardXp=30 * (rarity + 1),
              infoPanelID="equipment_info_panel")


def define_figureheads(content, specialty):
    object_ids = [f"{specialty}_figurehead_{level}" for level in range(1, len(FINISHES) + 1)]
    for level, (object_id, finish) in enumerate(zip(object_ids, FINISHES), start=1):
        item(content, object_id, "figurehead", f"{finish} {FIGUREHEADS[specialty]}",
             f"On the bow, it strengthens {specialty} weapons and armour.", table=TABLE, level=level,
             positionOnTypeCells=[*ANYWHERE, "figurehead_holder"], softCurrencyPrice=25 * 2**level)
        content.add("figureheads_data", id=object_id, specialty=specialty.title(), level=level,
                    bonusDamage=8 * level, bonusResistance=8 * level, shipSprite=object_id,
                    shipModel=f"zone_figurehead_{specialty}")
    merge_chain(content, object_ids)


def define_salvage(content):
    for level in range(TOP_LEVEL + 1):
        content.add("salvage_level_results_data", equipmentLevel=level, rewards=pairs({SCRAP: 3 + level}))
    for specialty in SPECIALTIES:
        for rarity, title in enumerate(RARITIES):
            content.add("salvage_tier_results_data", tierSpecialty=f"{title}_{specialty.title()}",
                        salvageTierRewards=pairs({f"seastone_{specialty}": 1 + 2 * rarity}))
            # Unlike everywhere else, these ranges count levels from 1.
            first = LEVELS_PER_RARITY * rarity + 1
            content.add("salvage_level_specialty_range_results_data", specialtyType=specialty.title(),
                        equipmentLevelRange=span(first, first + LEVELS_PER_RARITY - 1),
                        rewards=pairs({f"gunpowder_{specialty}": 2 + 12 * rarity}))
