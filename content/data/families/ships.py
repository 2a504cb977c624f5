"""The player's ships, as they lie at an island and as they sail, and the parts that are fitted to them."""

from collections import namedtuple

from world import (BISCUIT, SAILCLOTH, SPECIALTIES, STEEL, WHEEL, command, huds, item, loot, name_object, order,
                   order_huds, plain_huds, point, tutorial_step)

# `wanted`, `gold`, `seconds` and `level` are what it takes to build the ship from the one before.
Ship = namedtuple("Ship", "name description hp speed crew wanted gold seconds level xp")
SHIPS = [
    Ship("Raft", "It floats. That is the best that can be said.", 100, 3.6, 0, None, 0, 0, 0, 0),
    Ship("Dinghy", "Room for one gun and two brave fools.", 150, 4.0, 2, {"wood": 4}, 0, 0, 0, 20),
    Ship("Sloop", "A real ship, if you squint.", 240, 4.3, 2, {"wood": 12, "rope": 6}, 0, 5, 2, 50),
    Ship("Cutter", "Quick, and proud of her figurehead.", 360, 4.6, 3, {"wood": 32, "rope": 16, WHEEL: 1},
         100, 30, 4, 80),
    Ship("Brig", "Merchants change course when they see her.", 520, 4.8, 4,
         {"wood": 64, "cloth": 32, SAILCLOTH: 2, WHEEL: 2}, 300, 60, 7, 140),
    Ship("Frigate", "More guns than manners.", 740, 5.0, 5, {"wood": 96, "iron": 48, SAILCLOTH: 4, STEEL: 3},
         600, 120, 9, 220),
    # The last ship asks for what the port's palms, rocks and ovens give in minutes of play at level 12, not in an hour.
    Ship("Galleon", "The terror of the Brine Sea.", 1000, 5.2, 6, {"wood": 40, "rope": 20, STEEL: 2, BISCUIT: 2},
         1000, 180, 12, 350),
]
# `bonuses` holds the total that finishing each level's order gives.
Part = namedtuple("Part", "stem name description icon member bonuses wanted")
PARTS = {
    "sails": Part("sail_ship_part", "Sails", "More canvas, more speed.", "icon_ship", "addedBaseSpeed",
                  [0.2, 0.4, 0.6, 0.8, 1.0], {"cloth": 8, "rope": 4}),
    "bowsprit": Part("bowsprit_ship_part", "Bow", "A stouter bow takes more of a beating.", "icon_heart",
                     "addedBaseHP", [30, 70, 120, 180, 250], {"wood": 12, "rope": 4}),
    "back": Part("back_ship_part", "Cabin", "Another hammock, another pirate.", "icon_pirate", "addedCrewSize",
                 [1, 2], {"wood": 24, "cloth": 12}),
}
TABS = {"navigationGroup": ["ship", *PARTS], "extensionHUD": "hud_group_navigation_tabs"}


def define(content):
    for level, ship in enumerate(SHIPS):
        define_moored_ship(content, level, ship)
        define_sailing_ship(content, level, ship)
    order_huds(content, "ship", navigationIcon="icon_anchor", animateSelection=False, **TABS)
    # The last ship has no order to show, so while it lies moored it shows how fast the island mends it.
    plain_huds(content, f"ship_{len(SHIPS) - 1}", idle="hp_regen_hud")
    huds(content, "ship_3d", idle="ship_hud", holdSelectHUD="", animateSelection=False)
    for type_id, part in PARTS.items():
        define_part(content, type_id, part)
    define_first_launch(content)


def define_first_launch(content):
    # The sloop is the first ship that is built over time. Once she is ready the dinghy shows a check, which the hand
    # points at the first time; the check launches her, as the dinghy's card does.
    content.add("tutorials_data", id="launch_the_sloop", trigger="orderReady?ship_1", persist=True)
    tutorial_step(content, "launch_the_sloop", 0, "order_upgrade_complete",
                  "Wren's done! Tap the check over the dinghy to launch your sloop.",
                  awakeActions=["pointFingerAtButton?ship_1-collectReadyButton"], preExitActions=["disablePointFinger"],
                  exitActions=["tutorialEnded"])


def upgrade_order(content, level):
    if level + 1 == len(SHIPS):
        return ""
    ship = SHIPS[level + 1]
    then = command(content, f"build_ship_{level + 1}", "UPDATE_SHIP", f"ship_level_{level + 1}", destroyTrigger=True,
                   vfx="build_fx", audioId="level_up", chainedCommand="save_game",
                   tutorialTrigger=f"built_ship_{level + 1}")
    return order(content, f"order_ship_{level}", ship.wanted, then, ship.seconds, scCost=ship.gold, rewardXp=ship.xp,
                 minShipLevel=ship.level, canForceFill=level > 1, hcCost=sum(ship.wanted.values()) // 2)


def define_moored_ship(content, level, ship):
    # The island mends a moored ship in about half a minute.
    item(content, f"ship_{level}", "ship", ship.name, ship.description, table="ship_grid_objects_data", level=level,
         icon="icon_ship", positionOnTypeCells=["empty"], canDrag=False, canSwap=False,
         hpPerSecond=round(ship.hp / 30, 1), orderListId=upgrade_order(content, level))
    gift = ""
    if level > 2:
        gun_case = f"unlocked_{SPECIALTIES[level % len(SPECIALTIES)]}_chest_1"
        gift = loot(content, f"gift_for_ship_{level}", {gun_case: 1, "locked_chest_premium_0": 1})
    content.add("level_details_data", id=f"ship_level_{level}", isShip=True, gridType="Iso",
                zoneObjectId=f"zone_ship_{level}", increaseCrewSize=ship.crew, cameraPosition=point(4, 0, 1.5),
                backgroundTemplate="open_sea", backgroundAudioId="music_sea", upgradeLoot=gift)
    content.text(f"Islands/ship_level_{level}", ship.name)


def define_sailing_ship(content, level, ship):
    object_id = f"zone_ship_{level}"
    content.add("zone_objects_data", objectId=object_id, typeId="ship_3d", template=object_id, statsId=object_id,
                level=level, icon="icon_ship")
    content.add("zone_objects_stats_data", statsId=object_id, movementType="Player", groupId=["player"], hp=ship.hp,
                hpCap=ship.hp * 3, maxSpeed=ship.speed, maxSpeedCap=8, acceleration=6, turnSpeed=220 - 10 * level,
                turnAcceleration=900, showHealthIndicator=True, activeCollider=True, isTargetable=True,
                isDamageable=True)


def define_part(content, type_id, part):
    then = command(content, f"upgrade_{type_id}", "UPDATE_SHIP_PART", destroyTrigger=True, audioId="level_up")
    for level in range(len(part.bonuses) + 1):
        object_id, members = f"{part.stem}_{level}", {}
        if level < len(part.bonuses):
            wanted = {resource: amount * (level + 1) for resource, amount in part.wanted.items()}
            members = {
                part.member: part.bonuses[level],
                "orderListId": order(content, f"order_{object_id}", wanted, then, seconds=15 * (level + 1),
                                     scCost=50 * (level + 1), rewardXp=20 + 10 * level, minShipLevel=4 + 2 * level,
                                     infoPanelID="ship_part_info_panel"),
            }
        content.add("off_grid_objects_data", objectId=object_id, typeId=type_id, template=f"ship_part_{type_id}",
                    level=level, **members)
        name_object(content, object_id, part.name, part.description)
    order_huds(content, type_id, navigationIcon=part.icon, **TABS)
