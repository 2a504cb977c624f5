"""What waits on the open sea besides islands: the marks where rivals and invasions appear, the walls at the edge of
each zone, the nests that send raiders out in turn, the three monsters, the tribes and their convoys, and the battles
fought away from the zones: plain skirmishes and the waves of fleet invasions."""

from collections import namedtuple

from world import SPECIALTIES, command, huds, loot, pairs, span

MARKERS = {"pvp_spawn_point": "pvp_spawn_point", "invasion_spawn_point": "invasion_spawn_point"}
WALLS = {"zone_wall_horizontal": "horizontal_invisible_wall", "zone_wall_vertical": "vertical_invisible_wall"}
# The kinds that a nest sends out, one after the other.
NEST_CREW = ["raider", "barge", "mine_layer", "healer", "rammer"]

# The monsters, by area: the boss id, its zone object, its name, its lines, its temperament and gear once woken, its
# hit points at pirate level 0 and the chest that its hoard comes in. A monster comes back whole when the ship leaves
# its waters, so each is fought in one go: a minute or two against the ship and guns that play has given by its level
# (the cutter and its one gun for Old Inky at 6, the frigate for Gnasher at 10, the galleon for the Pale Lady at 12).
Boss = namedtuple("Boss", "object name description asleep movement ai weapons hp speed reward")
BOSSES = [
    Boss("zone_boss_kraken", "Old Inky",
         "The kraken of the northern reefs. It spits ink that burns like tar.",
         "Something large sleeps under the reef. Best not to wake it yet.",
         "AiFighter", "ai_barge", ["kraken_ink"], 260, 1.6, "locked_chest_gold"),
    Boss("zone_boss_shark", "Gnasher",
         "An iron-jawed shark as long as a brig. It rams whatever floats.",
         "A fin circles the southern shoals, waiting for something worth biting.",
         "AiRamming", "ai_rammer", ["weapon_2_rarity_0", "shark_jaws"], 350, 4.8, "locked_chest_epic"),
    Boss("zone_boss_ghost", "The Pale Lady",
         "Morwenna's ghost ship. Her guns fire grey brine, and she never sleeps.",
         "A pale sail drifts in the mist, never nearer, never further.",
         "AiFighter", "ai_raider", ["weapon_0_rarity_0", "weapon_paoe_2_rarity_0"], 400,
         3.4, "locked_chest_legendary"),
]

# The tribes, one to a specialty: the leader, the people, the convoy's seconds at sea and its tutorial trigger.
Tribe = namedtuple("Tribe", "leader people boats seconds")
TRIBES = [
    Tribe("Grimsby", "Harpooners", "War Canoes", 900),
    Tribe("Isolde", "Powder Kegs", "Fire Rafts", 1200),
    Tribe("Fennick", "Ironjaws", "Iron Barges", 1500),
]

# The forts that each tribe raises on an island it takes, by weight: the fort battle's enemies, from the weakest. Each
# is a battle of its own, fought to win the island back.
FORTS = {"pierce": [["raider", "raider", "healer"], ["raider", "raider", "barge", "healer"]],
         "blast": [["barge", "raider", "healer"]], "impact": [["barge", "barge", "healer"]]}
# The share of hit points and gun damage of a fort's defenders, from the weakest fort. Tribes take islands from level 8,
# when the cutter and its one gun are what play has given: the weakest fort sinks in about a minute.
FORT_STRENGTH = [(0.5, 0.35), (0.7, 0.5)]

# The plain skirmishes at sea, one to a specialty, with the enemies at spawn points 1 to 6 of their battle map and the
# share of their hit points and gun damage. The first is Odessa's welcome, met with the sloop and its one gun: two
# raiders that sink in about a quarter of a minute while taking less than half of the sloop's hull.
SKIRMISHES = [
    ("raid", "Harpoon Raid", "A raiding party of the Harpooners, spoiling for a fight.", ["raider_0", "raider_0"],
     0.5, 0.5),
    ("raid", "Powder Ambush", "A powder barge and its escort lie in wait.",
     ["barge_1", "mine_layer_1", "raider_1", "raider_1", "healer_1"], 1, 1),
    ("raid", "Iron Blockade", "Rammers and mortars bar the southern passage.",
     ["rammer_2", "rammer_2", "barge_2", "mine_layer_2", "raider_2", "healer_2"], 1, 1),
]
# Each kind of fleet invasion is fought over three waves that grow.
INVASION_WAVES = {
    "pierce": [["raider_0", "raider_0", "healer_0"], ["raider_0", "barge_0", "mine_layer_0", "healer_0"],
               ["rammer_0", "rammer_0", "barge_0", "raider_0", "healer_0", "mine_layer_0"]],
    "blast": [["barge_1", "raider_1", "raider_1"], ["barge_1", "barge_1", "mine_layer_1", "healer_1"],
              ["rammer_1", "barge_1", "barge_1", "raider_1", "mine_layer_1", "healer_1"]],
    "impact": [["rammer_2", "raider_2", "raider_2"], ["rammer_2", "rammer_2", "barge_2", "healer_2"],
               ["rammer_2", "rammer_2", "rammer_2", "barge_2", "mine_layer_2", "healer_2"]],
}
SKIRMISH_MAP = "skirmish_level_0"
# Map objects that the zone must not put back once they are gone: a sunk monster, a read letter, a won skirmish. The
# zone's loader restores every other saved object of its map that is missing.
NO_REGEN = "_no_regen"
SKIRMISH_POINT = "skirmish_zone_point_"
INVASION_MAP = "fleet_invasion_level_0"


def define(content):
    define_marks(content)
    define_bottles(content)
    define_posts(content)
    define_bullies(content)
    define_nests(content)
    define_bosses(content)
    define_tribes(content)
    define_battle_maps(content)
    define_skirmishes(content)
    define_invasion_waves(content)


def define_marks(content):
    """Invisible marks: where rivals' ships and invasion fleets turn up, and the walls that end the sea."""
    for object_id, type_id in MARKERS.items():
        content.add("zone_objects_data", objectId=object_id, typeId=type_id, template="sea_marker",
                    persistInZone=True, ignoreZoneCompletion=True)
    for object_id, type_id in WALLS.items():
        content.add("zone_objects_data", objectId=object_id, typeId=type_id, template=object_id, persistInZone=True,
                    ignoreZoneCompletion=True)
    # Another captain's ship, waiting at a spawn point to be challenged. Its hull and guns come from that captain; in
    # the open sea it sails in the player's group, so that neither fires until the challenge is taken up.
    content.add("zone_objects_data", objectId="pvp_entry", typeId="pvp_entry", template="sea_marker",
                statsId="pvp_entry", persistInZone=True, ignoreZoneCompletion=True, showOnMap=True,
                mapIconTemplate="zone_map_pvp_icon")
    # Over the rival's ship: who they are, and the challenge, taken up by a tap or by lying alongside.
    huds(content, "pvp_entry", idle="opponent_zone_hud", holdSelectHUD="", animateSelection=False)
    content.add("zone_objects_stats_data", statsId="pvp_entry", aiTypeId="ai_rival_at_sea", groupId=["player"], hp=1,
                hpCap=1, activeCollider=True)
    # The fleet's invasion, a flotilla under its banners.
    content.add("zone_objects_data", objectId="invasion_entry", typeId="invasion_entry", template="invasion_entry",
                persistInZone=True, ignoreZoneCompletion=True, showOnMap=True,
                mapIconTemplate="template_fleet_invasion_zone_map_icon")
    huds(content, "invasion_entry", idle="fleet_invasion_zone_hud", holdSelectHUD="", animateSelection=False)


# What the bottles adrift say, read out by Pip: by the bottle's number, its lines.
BOTTLES = [
    ["Squawk! A letter! \"Whoever finds this: the fog thins where the gulls fly. Sail on.\"",
     "Gulls fly everywhere, Pip.", "Then the fog thins everywhere! Squawk!"],
    ["\"Beware the reef in the north. Something under it snores.\" Signed, a very nervous fisherman.",
     "Snoring? Under a reef?", "Whatever it is, don't wake it before you have bigger guns."],
]


def define_bottles(content):
    """A message in a bottle, read as soon as the ship sails over it."""
    # It takes no room in the hold, so its balloon never says that the hold is full.
    huds(content, "bottle", idle="tap_nearby_bottle_hud", holdSelectHUD="", animateSelection=False)
    for number, lines in enumerate(BOTTLES):
        object_id, dialog_id = f"zone_bottle_{number}{NO_REGEN}", f"bottle_{number}"
        read = command(content, f"read_{object_id}", "START_DIALOG", dialog_id, destroyTrigger=True, audioId="splash")
        content.add("zone_objects_data", objectId=object_id, typeId="bottle", template="zone_bottle",
                    persistInZone=True, ignoreZoneCompletion=True, onShipCollectCommand=read, onTapCommand=read)
        content.text(f"GridObjects/{object_id}", "Message in a Bottle")
        for line, text in enumerate(lines):
            pip = line % 2 == 0
            content.add("dialog_data", dialogId=dialog_id, characterName="Pip" if pip else "You",
                        characterImage="portrait_pip" if pip else "", characterSide="Left",
                        text=content.text(f"Dialogs/{dialog_id}_{line}", text)[len("Dialogs/"):])


# The kinds of ship that keep to a post of their own at sea.
POSTED = ["merchant", "raider", "barge", "mine_layer", "healer", "rammer"]


def define_posts(content):
    """Where a ship of the map keeps watch. The post is saved with the zone and the ship is not: a ship that was sunk,
    or left behind when the player sailed away, is sent out again after a while."""
    # A post or a den that waits to send its ships out again counts the time down, at sea and on the chart.
    huds(content, "group_spawner", idle="zone_group_spawner_hud", holdSelectHUD="", animateSelection=False)
    for number in range(len(SPECIALTIES)):
        for kind in POSTED:
            ship = f"zone_enemy_{kind}_{number}"
            send = command(content, f"man_post_{kind}_{number}", "SPAWN_IN_ZONE", ship)
            content.add("zone_objects_data", objectId=f"zone_post_{kind}_{number}", typeId="group_spawner",
                        template="sea_marker", persistInZone=True, groupSpawnerType="Single",
                        singleGroupObjectId=ship, groupInitSize=1, groupMaxSize=1, groupSpawnTimeout=span(60, 90),
                        groupSpawnTimeoutMultiplier=1, onTimeoutCommand=send, isTimeScalable=True, showOnMap=True,
                        icon="sea_map_post", showIconOnCooldown=True)


# The two raiders of the Shallows, the first fight of all, met at level 2 to 4 with the dinghy and its one gun. They keep
# these figures at every level: the pair sinks in about ten seconds while the dinghy keeps more than half of its hull.
# Close up nearly every shot hits, so the two together take some 5 hit points a second from her: with 7 damage a shot
# a fight that ran a little long left her with a third of her hull, and how long it runs is down to luck.
Bully = namedtuple("Bully", "hp speed damage")
BULLY = Bully(40, 3.0, 4)
BULLY_POSTS = 2


def define_bullies(content):
    ship, gun = "zone_enemy_bully", "weapon_bully"
    content.add("equipments_data", id=gun, type="Weapon", specialty="Pierce", featureImage="icon_ship")
    content.add("weapons_data", id=gun, weaponType="Base", aimAngleRange=span(0, 180), shootingPatternId="single_shot",
                baseDamage=BULLY.damage, addedDamageValue=0.7, reloadTime=1.5, MaxRange=8, bulletSpeed=14,
                aoeDamageRange=0.5, bulletHeightScale=0.6, hitChance=0.3, criticalChance=0.1,
                bulletTemplate="template_bullet", bulletHitVFX="hit_fx", bulletMissVFX="splash_fx", shadowMinScale=0.5)
    # Sunk, it leaves a crate on the water as every raider does, and the Shallows' next lesson is to fish it out.
    # They are kept with the sea, as their posts are: a raider that the player left afloat is still there on the way
    # back, for the task that counts them and for the arrow that leads to them, and not a minute or so later.
    content.add("zone_objects_data", objectId=ship, typeId="enemy_ship", template="zone_enemy_raider_0",
                statsId=ship, onDestroyCommand="enemy_sinks", icon="icon_ship", persistInZone=True)
    content.add("zone_objects_stats_data", statsId=ship, movementType="AiFighter", aiTypeId="ai_raider",
                groupId=["pirates"], hp=BULLY.hp, hpCap=BULLY.hp * 20, maxSpeed=BULLY.speed, maxSpeedCap=8,
                acceleration=BULLY.speed, turnSpeed=140, turnAcceleration=420, showHealthIndicator=True,
                activeCollider=True, isTargetable=True, isDamageable=True,
                equipmentList=pairs({gun: 0, "resist_0_rarity_0": 0}))
    content.text(f"GridObjects/{ship}", "Raider")
    send = command(content, "man_post_bully", "SPAWN_IN_ZONE", ship)
    for number in range(BULLY_POSTS):
        content.add("zone_objects_data", objectId=f"zone_post_bully_{number}", typeId="group_spawner",
                    template="sea_marker", persistInZone=True, groupSpawnerType="Single", singleGroupObjectId=ship,
                    groupInitSize=1, groupMaxSize=1, groupSpawnTimeout=span(60, 90), groupSpawnTimeoutMultiplier=1,
                    onTimeoutCommand=send, isTimeScalable=True, showOnMap=True, icon="sea_map_post",
                    showIconOnCooldown=True)


def define_nests(content):
    """A pirate den on a rock that sends one ship out after another, in turn through its kinds."""
    cycle = command(content, "nest_sends_next", "UPDATE_GROUP_SPAWNER_CYCLE")
    for number, specialty in enumerate(SPECIALTIES):
        object_id = f"zone_raider_nest_{number}"
        content.add("zone_objects_data", objectId=object_id, typeId="group_spawner", template="zone_raider_nest",
                    persistInZone=True, groupSpawnerType="Cycle", groupInitSize=1, groupMaxSize=2,
                    groupSpawnRadius=2, arrayGroupObjectIds=[f"zone_enemy_{kind}_{number}" for kind in NEST_CREW],
                    groupSpawnTimeout=span(40, 60), groupSpawnTimeoutMultiplier=1, onTimeoutCommand=cycle,
                    isTimeScalable=True, showOnMap=True, icon="sea_map_post", showIconOnCooldown=True)
        content.text(f"GridObjects/{object_id}", f"{specialty.title()} Den")


def define_bosses(content):
    victory = command(content, "zone_boss_sinks", "ZONE_BOSS_VICTORY", vfx="splash_fx", audioId="sink")
    content.add("equipments_data", id="kraken_ink", type="Weapon", specialty="Blast", featureImage="icon_skull")
    content.add("weapons_data", id="kraken_ink", weaponType="Base", aimAngleRange=span(0, 180),
                shootingPatternId="ink_spray", baseDamage=3, addedDamageValue=0.3, reloadTime=2.8, MaxRange=9,
                bulletSpeed=10, aoeDamageRange=0.8, bulletHeightScale=1.4, hitChance=0.5,
                bulletTemplate="template_bullet", bulletHitVFX="hit_fx", bulletMissVFX="splash_fx",
                shadowMinScale=0.5)
    content.add("shooting_patterns_data", id="ink_spray", shootPattern="Line", amountShoots=3, amountColumns=1,
                distanceBetweenColumns=1, distanceBetweenShoots=0.8, delayBetweenShoots=0.15)
    content.add("equipments_data", id="shark_jaws", type="Armor", specialty="Impact", featureImage="icon_skull")
    content.add("armors_data", id="shark_jaws", baseResistance=4, addedResistanceValue=0.4, sameSpecialtyFactor=1,
                differentSpecialtyFactor=0.5, ramBaseDamage=16, addedRamDamageValue=2, minRammingSpeed=2,
                ramDamageReloadTime=1.8, ramHitVFX="hit_fx", ramSpeedVFX="ram_spray_fx")
    for number, boss in enumerate(BOSSES):
        boss_id, monster = f"zone_boss_{number}", f"{boss.object}{NO_REGEN}"
        asleep, awake = f"{boss.object}_asleep", f"{boss.object}_awake"
        content.add("zone_objects_data", objectId=monster, typeId="zone_boss", template=boss.object,
                    statsId=asleep, appliesDifficultyScaling=True, persistInZone=True, onDestroyCommand=victory,
                    icon=f"icon_{boss.object}", showOnMap=True, mapIconTemplate="zone_map_boss_icon")
        # Asleep it lies still and shrugs off shots; once found it wakes with its full gear.
        content.add("zone_objects_stats_data", statsId=asleep, groupId=["monsters"], hp=boss.hp, hpCap=boss.hp * 20,
                    showHealthIndicator=False, activeCollider=True, equipmentList=pairs({}))
        content.add("zone_objects_stats_data", statsId=awake, movementType=boss.movement, aiTypeId=boss.ai,
                    groupId=["monsters"], hp=boss.hp, hpCap=boss.hp * 20, maxSpeed=boss.speed, maxSpeedCap=8,
                    acceleration=boss.speed, turnSpeed=90, turnAcceleration=270, showHealthIndicator=True,
                    activeCollider=True, isTargetable=True, isDamageable=True,
                    equipmentList=pairs({piece: 0 for piece in boss.weapons}))
        content.add("zone_bosses_data", id=boss_id, zoneObjectId=monster, discoverProximity=12,
                    onDiscoverTutorialTriggerId=f"discover_{boss_id}", postDiscoverStatId=awake,
                    rewardObjectId=boss.reward, name=content.text(f"ZoneBoss/{boss_id}_name", boss.name),
                    description=content.text(f"ZoneBoss/{boss_id}_description", boss.description),
                    inactiveDescription=content.text(f"ZoneBoss/{boss_id}_asleep", boss.asleep),
                    activeCloudIcon=f"icon_{boss.object}", inactiveCloudIcon=f"icon_{boss.object}_asleep",
                    mapIcon=f"icon_{boss.object}")
        content.text(f"GridObjects/{monster}", boss.name)


def define_tribes(content):
    """Convoys that sail from island to island of the Brine Sea and, arriving, hold the island as a fort."""
    for number, (specialty, tribe) in enumerate(zip(SPECIALTIES, TRIBES)):
        tribe_id, convoy = f"tribe_{specialty}", f"zone_tribe_convoy_{number}"
        forts = [f"fort_tribe_{specialty}_{grade}" for grade in range(len(FORTS[specialty]))]
        content.add("zone_objects_data", objectId=convoy, typeId="skirmish_tribe", template=convoy, persistInZone=True,
                    ignoreZoneCompletion=True, showOnMap=True, icon="icon_skull",
                    mapIconTemplate="zone_map_convoy_icon")
        content.text(f"GridObjects/{convoy}", tribe.boats)
        content.add("tribes_data", id=tribe_id, tribeType="Convoy", zoneObjectId=convoy,
                    fortsWeighted=pairs({fort: 1 for fort in forts}),
                    skirmishesWeighted=pairs({f"skirmish_tribe_{specialty}": 1}), convoyDuration=tribe.seconds,
                    specialtyType=specialty.title(), leaderImage=f"portrait_{tribe.leader.lower()}",
                    leaderIcon=f"portrait_{tribe.leader.lower()}", fortTribeIcon=f"icon_tribe_{specialty}",
                    tribeName=content.text(f"Tribes/{tribe_id}_name", tribe.people),
                    tribeInvasionDescription=content.text(
                        f"Tribes/{tribe_id}_invasion", f"{tribe.leader}'s {tribe.people} are sailing to take an island."),
                    tribeFactionText=content.text(f"Tribes/{tribe_id}_faction", f"{tribe.people} of {tribe.leader}"),
                    fortTutorialId=f"tribe_fort_{specialty}", convoyTutorialId=f"tribe_convoy_{specialty}")
        for grade, (fort_id, enemies) in enumerate(zip(forts, FORTS[specialty])):
            hp, damage = FORT_STRENGTH[grade]
            content.add("skirmishes_data", id=fort_id, skirmishType="Fort", battleType="Battle",
                        levelDetailsId=SKIRMISH_MAP, tiledId=SKIRMISH_MAP,
                        zoneObjects=[f"zone_enemy_{kind}_{number}" for kind in enemies],
                        weaponsDifficultyMultiplier=damage, armorsDifficultyMultiplier=1, hpDifficultyMultiplier=hp,
                        lootId=battle_loot(content, fort_id, number, 2 + grade),
                        hudIcon=f"icon_tribe_{specialty}", panelBanner=f"icon_tribe_{specialty}",
                        mapIcon=f"icon_tribe_{specialty}",
                        name=content.text(f"Skirmishes/{fort_id}_name", f"{tribe.people} Fort"),
                        description=content.text(f"Skirmishes/{fort_id}_description",
                                                 f"Storm the fort of the {tribe.people} and free the island."))
        # Catching a convoy at sea is a battle of its own.
        content.add("skirmishes_data", id=f"skirmish_tribe_{specialty}", skirmishType="Invasion",
                    battleType="Battle", levelDetailsId=SKIRMISH_MAP, tiledId=SKIRMISH_MAP, zoneObjectId=convoy,
                    zoneObjects=[f"zone_enemy_{kind}_{number}" for kind in ("raider", "raider", "barge", "healer")],
                    weaponsDifficultyMultiplier=1.1, armorsDifficultyMultiplier=1.1, hpDifficultyMultiplier=1.1,
                    lootId=battle_loot(content, f"skirmish_tribe_{specialty}", number, 2),
                    hudIcon=f"icon_tribe_{specialty}", panelBanner=f"icon_tribe_{specialty}",
                    mapIcon=f"icon_tribe_{specialty}",
                    name=content.text(f"Skirmishes/skirmish_tribe_{specialty}_name", f"{tribe.people} Convoy"),
                    description=content.text(f"Skirmishes/skirmish_tribe_{specialty}_description",
                                             f"Sink the {tribe.boats.lower()} before they make landfall."))


def battle_loot(content, loot_id, number, grade):
    """What a won battle pays: a win rolls the table once, and the gold and powder are certain."""
    specialty = SPECIALTIES[number]
    return loot(content, f"{loot_id}_loot", {"sc": 15 * (grade + 1), f"gunpowder_{specialty}_1": 2 + grade},
                also=[f"any_resource_{min(grade + 1, 4)}"])


def define_battle_maps(content):
    for level_id, flag in {SKIRMISH_MAP: "isSkirmish", INVASION_MAP: "isFleetInvasion"}.items():
        water = "skirmish_sea" if flag == "isSkirmish" else "gull_sea"
        content.add("level_details_data", id=level_id, gridType="Cart", backgroundTemplate=water,
                    backgroundAudioId="music_battle", **{flag: True})


def define_skirmishes(content):
    # Lying alongside a skirmish's mark shows its button, and waiting there a moment enters it.
    huds(content, "skirmish", idle="skirmish_zone_hud", holdSelectHUD="", animateSelection=False)
    for number, (stem, name, description, enemies, hp, damage) in enumerate(SKIRMISHES):
        skirmish_id, marker = f"skirmish_{stem}_{number}", f"{SKIRMISH_POINT}{stem}_{number}"
        content.add("zone_objects_data", objectId=marker, typeId="skirmish", template="zone_skirmish_mark",
                    persistInZone=True, showOnMap=True, icon="icon_skull", mapIconTemplate="zone_map_skirmish_icon")
        content.text(f"GridObjects/{marker}", name)
        content.add("skirmishes_data", id=skirmish_id, skirmishType="Skirmish", battleType="Battle",
                    levelDetailsId=SKIRMISH_MAP, tiledId=SKIRMISH_MAP, zoneObjectId=marker,
                    zoneObjects=[f"zone_enemy_{enemy}" for enemy in enemies],
                    weaponsDifficultyMultiplier=damage, armorsDifficultyMultiplier=1, hpDifficultyMultiplier=hp,
                    lootId=battle_loot(content, skirmish_id, number, number), hudIcon="icon_skull",
                    panelBanner="ui_enemy_raider", mapIcon="sea_map_raid",
                    name=content.text(f"Skirmishes/{skirmish_id}_name", name),
                    description=content.text(f"Skirmishes/{skirmish_id}_description", description))


def define_invasion_waves(content):
    for kind, waves in INVASION_WAVES.items():
        for wave, enemies in enumerate(waves):
            wave_id = f"fleet_invasion_{kind}_wave_{wave}"
            strength = round(1 + 0.2 * wave, 2)
            content.add("skirmishes_data", id=wave_id, skirmishType="Battle", battleType="Battle",
                        levelDetailsId=INVASION_MAP, tiledId=INVASION_MAP,
                        zoneObjects=[f"zone_enemy_{enemy}" for enemy in enemies],
                        weaponsDifficultyMultiplier=strength, armorsDifficultyMultiplier=strength,
                        hpDifficultyMultiplier=strength, hudIcon="icon_skull", panelBanner="ui_enemy_raider",
                        mapIcon="icon_skull",
                        name=content.text(f"Skirmishes/{wave_id}_name", f"{kind.title()} Invasion, Wave {wave + 1}"),
                        description=content.text(f"Skirmishes/{wave_id}_description",
                                                 "Hold the line until the fleet has sunk them all."))
