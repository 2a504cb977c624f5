"""The fixed battles that the debug console starts, one for each kind of foe, so that testers reach each fight
without sailing to it. They are fought on the plain skirmish map and pay a token prize."""

from world import loot, pairs

SKIRMISH_MAP = "skirmish_level_0"
# The three monsters by their names, awake and fighting as ships do, for battles away from their zones. The kraken
# and the ghost come as bosses, with their bar, guard and guns over the battle.
MONSTERS = {"kraken": "Old Inky", "shark": "Gnasher", "ghost": "The Pale Lady"}
BOSS_MONSTERS = {"kraken", "ghost"}
# By number: the name, the line on the entry screen and the fighters at spawn points 1 to 6.
BATTLES = [
    ("Flying Bandits", "Fast raiders that strike and run.", ["raider_0", "raider_1", "raider_2", "mine_layer_0"]),
    ("Shark Rider", "A rider on Gnasher's back, with rammers in its wake.", ["monster_shark", "rammer_0"]),
    ("Ghost Ship", "A pale hull with grey-brine guns.", ["raider_2", "raider_2", "barge_2"]),
    ("Submarine Turtle", "Something under the water lays mines in your path.", ["mine_layer_1", "mine_layer_2"]),
    ("NPC Boss", "A captain and escort, guns run out.", ["barge_1", "rammer_1", "raider_1", "healer_1"]),
    ("Allies vs Sharks", "Two friendly ships at your side against Gnasher.", ["ally_0", "ally_1", "monster_shark"]),
    ("Ramming", "Iron bows only.", ["rammer_0", "rammer_1", "rammer_2"]),
    ("Kraken", "Old Inky, awake and angry.", ["monster_kraken"]),
    ("Special Enemy: Pierce", "Every Harpooner kind at once.",
     ["raider_0", "barge_0", "mine_layer_0", "healer_0", "rammer_0"]),
    ("Special Enemy: Blast", "Every Powder Keg kind at once.",
     ["raider_1", "barge_1", "mine_layer_1", "healer_1", "rammer_1"]),
    ("Special Enemy: Impact", "Every Ironjaw kind at once.",
     ["raider_2", "barge_2", "mine_layer_2", "healer_2", "rammer_2"]),
    ("Healer", "Sink the sawbones first, or nothing stays sunk.", ["healer_0", "healer_1", "raider_0", "raider_1"]),
    ("Ghost Boss", "The Pale Lady herself.", ["monster_ghost"]),
]
# The battles that are not won by sinking every foe alone: a boss's, shown by its bar, and a rescue, lost with the last
# friendly ship.
BATTLE_TYPES = {"Kraken": "Boss", "Ghost Boss": "Boss", "Allies vs Sharks": "Rescue"}


def define(content):
    for kind, name in MONSTERS.items():
        define_monster(content, kind, name)
    for number in range(2):
        define_ally(content, number)
    prize = loot(content, "debug_skirmish_loot", {"sc": 10})
    for number, (name, description, fighters) in enumerate(BATTLES):
        skirmish_id = f"debug_skirmish_{number}"
        content.add("skirmishes_data", id=skirmish_id, skirmishType="Skirmish",
                    battleType=BATTLE_TYPES.get(name, "Battle"),
                    levelDetailsId=SKIRMISH_MAP, tiledId=SKIRMISH_MAP, zoneObjects=[fighter_id(f) for f in fighters],
                    weaponsDifficultyMultiplier=1, armorsDifficultyMultiplier=1, hpDifficultyMultiplier=1,
                    lootId=prize, hudIcon="icon_skull", panelBanner="icon_skull", mapIcon="icon_skull",
                    name=content.text(f"Skirmishes/{skirmish_id}_name", name),
                    description=content.text(f"Skirmishes/{skirmish_id}_description", description))


def fighter_id(fighter):
    if fighter.startswith(("monster_", "ally_")):
        return f"debug_{fighter}"
    return f"zone_enemy_{fighter}"


def define_monster(content, kind, name):
    """A monster as an enemy ship: awake from the start, and counted among the foes that a battle must sink."""
    object_id, look = f"debug_monster_{kind}", f"zone_boss_{kind}"
    type_id = "boss" if kind in BOSS_MONSTERS else "enemy_ship"
    content.add("zone_objects_data", objectId=object_id, typeId=type_id, template=look, statsId=f"{look}_awake",
                appliesDifficultyScaling=True, icon=f"icon_{look}")
    content.text(f"GridObjects/{object_id}", name)


def define_ally(content, number):
    """A friendly raider that sails with the player and fights back at whoever hits it."""
    object_id = f"debug_ally_{number}"
    content.add("zone_objects_data", objectId=object_id, typeId="enemy_ship", template=f"zone_enemy_raider_{number}",
                statsId=object_id, icon="icon_ship")
    gear = [f"weapon_{number}_rarity_1", f"resist_{number}_rarity_0"]
    content.add("zone_objects_stats_data", statsId=object_id, movementType="AiFighter", aiTypeId="ai_raider",
                groupId=["player"], hp=120, hpCap=2400, maxSpeed=3.4, maxSpeedCap=8, acceleration=3.4, turnSpeed=140,
                turnAcceleration=420, showHealthIndicator=True, activeCollider=True, isTargetable=True,
                isDamageable=True, equipmentList=pairs({piece: 0 for piece in gear}))
    content.text(f"GridObjects/{object_id}", "Friendly Raider")
