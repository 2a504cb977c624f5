"""The buildings of the camp and the islands, their visitors, and the clouds over them."""

from world import (ANYWHERE, BISCUIT, FOG_LEVELS, LAND, SAILCLOTH, SPECIALTIES, STEEL, TWO_BY_TWO, WHEEL, building,
                   command, fixture, huds, item, loot, merge_chain, order, order_huds, pairs, plain_huds, point,
                   replace_with, timer)

# Each converter's name, what it takes and what it makes.
CONVERTERS = {
    "T1_converter_0": ("Wheelwright", {"wood": 4, "rope": 2}, WHEEL),
    "T1_converter_1": ("Sail Workshop", {"cloth": 4, "rope": 4}, SAILCLOTH),
    "T1_converter_2": ("Furnace", {"iron": 6, "wood": 4}, STEEL),
    "T2_converter_4": ("Bakery", {"wheat": 6, "salt": 2}, BISCUIT),
}
# Each stage of the dock, what its repair takes and the chest that it pays.
DOCKS = [("Wrecked Jetty", {"wood": 8}, "wooden"), ("Jetty", {"wood": 24, "rope": 12}, "silver"),
         ("Pier", {"wood": 48, "iron": 24, WHEEL: 2}, "gold"), ("Lantern Pier", None, None)]
WONDERS = {"pierce": "Harpoon Shrine", "blast": "Volcano Shrine", "impact": "Anvil Shrine"}
WONDER_COSTS = [{"wood": 16, "rope": 8}, {"iron": 32, SAILCLOTH: 2}, {STEEL: 4, BISCUIT: 2}]
PEDLARS = [("Timber Pedlar", {"wood": 16}), ("Cloth Pedlar", {"cloth": 12}), ("Curio Pedlar", {"rope": 8, WHEEL: 1})]
DEPOTS = ["Ruined Depot", "Depot Shed", "Depot", "Warehouse"]
PREMIUM_LAND_LEVEL = 7
# What the camp must hold: the object, its cell, the number of the cloud over it, and whether it is 2 x 2.
CAMP = [
    ("mail_building_0", 5, 4, None, False), ("dock_0", 3, 0, None, False), ("unlocked_camp_chest", 3, 3, None, False),
    ("shop_0", 0, 8, 0, False), ("T1_converter_0_lvl_0", 4, 8, 0, False), ("T1_converter_1_lvl_0", 9, 2, 1, False),
    ("salvage_building", 11, 1, 1, False), ("pierce_wonder_0", 1, 10, 2, True),
    ("crew_fusion_building_0", 1, 8, 2, True), ("T1_converter_2_lvl_0", 10, 8, 3, False),
    ("fleet_building_0", 12, 5, 3, True), ("T2_converter_4_lvl_0", 9, 5, 5, False),
    ("impact_wonder_0", 6, 7, 6, True), ("blast_wonder_0", 9, 6, 7, True),
]


def define(content):
    define_services(content)
    define_docks(content)
    for stem, converter in CONVERTERS.items():
        define_converter(content, stem, *converter)
    order_huds(content, "converter", "converter_idle_hud", "converter_hud")
    order_huds(content, "broken_converter")
    for specialty in SPECIALTIES:
        define_wonder(content, specialty)
    # A shrine stands tall and its card taller, so the camera looks well above it.
    order_huds(content, "wonder", "tribal_wonder_idle_hud", "tribal_wonder_hud", cameraOffset=point(0, 0, 5))
    define_pedlars(content)
    define_depots(content)
    define_clouds(content)
    define_camp(content)


def define_services(content):
    def merchant(object_id, type_id, name, description, hud, **members):
        """The footprint's 2 is the tile on which goods are offered."""
        fixture(content, object_id, type_id, name, description, footprintData=[[-1], [2]], **members)
        huds(content, type_id, idle=hud, selected=hud)

    lay_tile = command(content, "lay_shop_tile", "APPLY_FOOTPRINT_EFFECT")
    merchant("shop_0", "shop", "Market Stall", "Put something on the mat to sell it.", "shop_hud",
             onSpawnCommand=lay_tile, onLevelLoadCommand=lay_tile)
    merchant("salvage_building", "salvager", "Scrapyard", "Put equipment on the mat to break it up.", "salvage_hud")

    building(content, "mail_building_0", "mailbox", "Mailbox", "Letters and parcels, by gull.",
             onDiscoverCommand=command(content, "look_for_mail", "RECEIVE_MAIL_COMMAND"))
    huds(content, "mailbox", "mailbox_idle_hud", "mailbox_hud")
    building(content, "crew_fusion_building_0", "crew_fusion", "Training Hall",
             "Spare hands retire here and pass on what they know.", footprintData=TWO_BY_TWO)
    huds(content, "crew_fusion", selected="crew_fusion_hud")
    building(content, "fleet_building_0", "fleet", "Flag Tower", "Sail under one flag with other captains.",
             footprintData=TWO_BY_TWO)
    huds(content, "fleet", "fleet_idle_hud", "fleet_hud")
    fixture(content, "black_market_0", "black_market", "Coral's Tent", "Rare goods for captains of good repute.",
            footprintData=TWO_BY_TWO)
    huds(content, "black_market", "black_market_idle_hud", "black_market_hud")
    fixture(content, "trade_fleet_0", "trade_fleet", "Merchant's Pier", "Tobias calls here and pays well.",
            footprintData=[[-1], [1]])
    huds(content, "trade_fleet", "trade_fleet_idle_hud", "trade_fleet_hud", centerCameraOnSelect=True,
         cameraOffset=point(0, 0, 5.5))


def define_docks(content):
    # Once the player has moored at Brinehold, the HUD offers the way there and back from anywhere.
    show_exit = command(content, "show_exit_camp_button", "ENABLE_UI", "level_hud.exit_camp")
    show_camp = command(content, "show_camp_buttons", "ENABLE_UI", "level_hud.camp_island", chainedCommand=show_exit)
    for level, (name, wanted, chest) in enumerate(DOCKS):
        object_id, repair = f"dock_{level}", ""
        if wanted:
            pay = command(content, f"pay_for_{object_id}", "SPAWN_IN_ISLAND", f"unlocked_chest_{chest}")
            then = replace_with(content, f"repair_{object_id}", f"dock_{level + 1}", chainedCommand=pay,
                                vfx="build_fx", audioId="level_up")
            repair = order(content, f"order_{object_id}", wanted, then, seconds=10 + 25 * level,
                           rewardXp=20 + 30 * level, minShipLevel=3 * level)
        fixture(content, object_id, "dock", name, "A port is only as good as its dock.", level=level,
                orderListId=repair, onLevelLoadCommand=show_camp)
    order_huds(content, "dock")
    plain_huds(content, f"dock_{len(DOCKS) - 1}")


def define_converter(content, stem, name, wanted, product):
    mend = replace_with(content, f"mend_{stem}", f"{stem}_lvl_0", vfx="build_fx", audioId="level_up")
    fixture(content, f"{stem}_broken", "broken_converter", f"Broken {name}", "Mend it, and ship it home if you like.",
            orderListId=order(content, f"order_{stem}_broken", {"wood": 16, "rope": 8}, mend, seconds=20, rewardXp=20))
    for level in range(2):
        object_id = f"{stem}_lvl_{level}"
        output = loot(content, f"made_by_{object_id}", {f"{product}_lvl_0": 1 + 2 * level})
        then = command(content, f"collect_from_{object_id}", "SPAWN_LOOT_TO_INVENTORY", output, audioId="pop")
        work = order(content, f"order_{object_id}", wanted, then, seconds=15, rewardXp=4, resetWhenCompleted=True,
                     infoPanelID="object_info_panel")
        building(content, object_id, "converter", f"Grand {name}" if level else name,
                 "Turns raw goods into finer ones. Two alike merge into a better one.", level=level, orderListId=work,
                 positionOnTypeCells=[*LAND, "ship"], canSwap=True)
    merge_chain(content, [f"{stem}_lvl_0", f"{stem}_lvl_1"])


def define_wonder(content, specialty):
    for level in range(len(WONDER_COSTS) + 1):
        object_id, members = f"{specialty}_wonder_{level}", {}
        if level < len(WONDER_COSTS):
            then = command(content, f"upgrade_{object_id}", "UPGRADE_WONDER", f"{specialty}_wonder_{level + 1}",
                           destroyTrigger=True, audioId="level_up")
            members["orderListId"] = order(content, f"order_{object_id}", WONDER_COSTS[level], then,
                                           seconds=30 * (level + 1), scCost=100 * (level + 1),
                                           rewardXp=30 * (level + 1), infoPanelID="wonder_info_panel")
        if level > 0:
            gifts = {f"{specialty}_figurehead_{level}": 1, f"seastone_{specialty}_1": level,
                     f"great_seastone_{specialty}_1": level - 1}
            bless = command(content, f"bless_{object_id}", "ASSIGN_LOOT", loot(content, f"gift_of_{object_id}", gifts))
            members |= {"disableOnTimeout": True, **timer(150, bless)}
        name = WONDERS[specialty] if level else f"Ruined {WONDERS[specialty]}"
        building(content, object_id, "wonder", name, f"Once built, it gives {specialty} figureheads and seastones.",
                 level=level, footprintData=TWO_BY_TWO, **members)


def define_pedlars(content):
    leave = replace_with(content, "pedlar_leaves", "crate_dynamic_trade", audioId="coin")
    for number, (name, wanted) in enumerate(PEDLARS):
        object_id = f"dynamic_trader_{number}"
        fixture(content, object_id, "dynamic_trader", name, "Passing through, and short of stock.",
                positionOnTypeCells=["grid", "trade"],
                orderListId=order(content, f"order_{object_id}", wanted, leave, rewardXp=15))
    order_huds(content, "dynamic_trader")


def define_depots(content):
    for level, name in enumerate(DEPOTS):
        # Any object of the type "depot" claims its island, so the ruin has a type of its own.
        fixture(content, f"depot_{level}", "depot" if level else "broken_depot", name,
                "Claims the island. Crew posted here ship its harvest home.", level=level)
        upgrade = ""
        if level + 1 < len(DEPOTS):
            # Mending the ruin claims the island, and the ship may then sail back to it for free.
            claimed = {"chainedCommand": command(content, "claim_quick_travel", "QUICK_TRAVEL_CHARGE")} if not level else {}
            upgrade = replace_with(content, f"upgrade_depot_{level}", f"depot_{level + 1}", vfx="build_fx",
                                   audioId="level_up", **claimed)
        content.add("depots_data", Level=level, SlotAmounts=level, BaseDeliveryTime=300 - 30 * level,
                    StarLevelReduceTime=8, UpgradeRequirements=pairs({}), UpgradePlansCost=10 * (level + 1),
                    UpgradeGemCost=15 * (level + 1), UpgradeTime=15 + 45 * level, PirateLevelUnlock=4,
                    OnOrderCompleteCommand=upgrade, taxGold=40 * level)
    for type_id in ("depot", "broken_depot"):
        huds(content, type_id, "depot_idle_hud", "depot_hud", centerCameraOnSelect=True, cameraOffset=point(0, 0, 3))
    huds(content, "shipment", "shipment_hud", "shipment_hud", holdSelectHUD="")


def define_clouds(content):
    # A fog lifted says so to the tutorial, whose words about a fog's sign may wait for it.
    lift = command(content, "lift_cloud", "PLAY_AUDIO_VISUAL", vfx="cloud_lift_fx", tutorialTrigger="fog_lifted")

    def cloud(tag, stem, level, level_id=""):
        """A cloud without a level id lifts on whichever island is loaded, so every island can use it."""
        for object_id in (stem, f"{stem}_UI"):
            fixture(content, object_id, "cloud", "Fog", "It lifts for a captain of the level on its round sign.",
                    look="camp_cloud", positionOnTypeCells=[*ANYWHERE, "salvage"])
            content.add("cloud_data", gridObjectId=object_id, groupTag=tag, unlockAtShipLevel=level,
                        onUnlockCommand=lift, levelId=level_id)

    quiet = {"holdSelectHUD": "", "animateSelection": False}
    for number, level in enumerate(FOG_LEVELS):
        cloud(f"camp_cloud_{number}", f"camp_cloud_{number}", level)
        huds(content, f"camp_cloud_{number}_UI", idle="cloud_banner_hud", **quiet)
    cloud("premium_cloud", "premium_land_0", PREMIUM_LAND_LEVEL, "premium_land_level_0")
    huds(content, "premium_land_0", selected="premium_land_hud", **quiet)
    huds(content, "premium_land_0_UI", "premium_land_idle_hud", "premium_land_hud", **quiet)
    item(content, "premium_land_background_0", "premium_background", "Smuggler's Spit", "Room to spread out.",
         icon="camp_cloud", canDrag=False, canSwap=False, positionOnTypeCells=["void_premium_land"])


def define_camp(content):
    for object_id, x, y, cloud, is_large in CAMP:
        under = {} if cloud is None else {"cloudId": f"camp_cloud_{cloud}", "pirateLevel": FOG_LEVELS[cloud]}
        content.add("camp_buildings_data", objectId=object_id, positionX=x, positionY=y, isMultipleCellSize=is_large,
                    isConverter="converter" in object_id, **under)
