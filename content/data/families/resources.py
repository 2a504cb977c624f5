"""The six resources, everything that grows them, and the goods that are kept in the inventory."""

from world import (BISCUIT, LAND, MERGE_SOUND, RESOURCES, SAILCLOTH, SCRAP, SPECIALTIES, STEEL, TWO_BY_TWO, WHEEL,
                   building, command, fixture, huds, item, merge_chain, order, order_huds, plain_huds, replace_with,
                   timer)

TIERS = {
    "wood": ["Log", "Two Logs", "Log Pile", "Plank", "Plank Stack", "Beams", "Carved Keel"],
    "rope": ["Twine", "Hank of Rope", "Small Coil", "Big Coil", "Spool", "Net", "Gilded Winch"],
    "cloth": ["Scrap of Cloth", "Folded Cloth", "Cloth Stack", "Bolt", "Three Bolts", "Striped Sail", "Royal Banner"],
    "iron": ["Nugget", "Ore Heap", "Ingot", "Ingot Stack", "Chain", "Anvil", "Anchor"],
    "wheat": ["Ear of Wheat", "Sheaf", "Bale", "Flour Sack", "Flour Cart"],
    "salt": ["Pinch of Salt", "Salt Heap", "Salt Bowl", "Salt Sack", "Salt Pillar"],
}
# The three sizes of the plant, and what a harvest leaves of it.
PLANTS = {
    "wood": (["Young Palm", "Palm", "Grand Palm"], "Palm Stump"),
    "rope": (["Hemp Shoot", "Hemp Bush", "Hemp Thicket"], "Cut Hemp"),
    "cloth": (["Cotton Sprig", "Cotton Bush", "Cotton Cloud"], "Picked Cotton"),
    "iron": (["Rusty Rock", "Ore Rock", "Mother Lode"], "Ore Rubble"),
    "wheat": (["Wheat Tuft", "Wheat Patch", "Golden Wheat"], "Stubble"),
    "salt": (["Salt Crust", "Salt Rock", "Salt Spire"], "Salt Rubble"),
}
GOLD_PER_UNIT = {"wood": 2, "rope": 2, "cloth": 3, "iron": 3, "wheat": 4, "salt": 4}
NODES = {"wood": "Timber Yard", "iron": "Iron Mine", "cloth": "Cotton Patch"}
GENERATORS = {"rope": "Ropewalk", "wheat": "Windmill", "salt": "Salt Pan"}
GENERATOR_LEVELS = 10
PRODUCTS = {
    WHEEL: ("Wheel", "Round, mostly."),
    SAILCLOTH: ("Sailcloth", "Stitched to stand a gale."),
    STEEL: ("Steel", "Iron that has been to school."),
    BISCUIT: ("Ship's Biscuit", "Feeds a crew, or plugs a leak."),
}
GUNPOWDER = {"pierce": "Sharp Powder", "blast": "Fire Powder", "impact": "Thunder Powder"}

HARVEST = "harvest_plant"
RELEASE = "release_one"
REFILL = "refill_one"


def define(content):
    command(content, MERGE_SOUND, "PLAY_AUDIO_VISUAL", audioId="merge")
    command(content, HARVEST, "OBJ_CONTAINER", count=-1, destroyTrigger=True, audioId="pop", tutorialTrigger="harvest")
    command(content, RELEASE, "OBJ_CONTAINER", count=-1, audioId="pop")
    command(content, REFILL, "OBJ_CONTAINER", count=1)
    for resource in RESOURCES:
        define_tiers(content, resource)
        define_plants(content, resource)
        define_wild_plant(content, resource)
        define_seeds(content, resource)
    huds(content, "seed_plant", selected="timer_hud")
    for resource, name in NODES.items():
        define_nodes(content, resource, name)
    for resource, name in GENERATORS.items():
        define_generators(content, resource, name)
    order_huds(content, "resource_generator", "island_resource_generator_idle_hud", "island_resource_generator_hud")
    define_inventory_goods(content)


def define_tiers(content, resource):
    names = TIERS[resource]
    for tier, name in enumerate(names):
        advice = "Merge two for something better." if tier + 1 < len(names) else "It gets no better than this."
        item(content, f"{resource}_{tier}", resource, name, f"Worth @unit_value {resource}. {advice}", level=tier,
             softCurrencyPrice=GOLD_PER_UNIT[resource] * 2**tier + tier,
             onDiscoverCommand="ask_for_review" if name == "Carved Keel" else "")
    merge_chain(content, [f"{resource}_{tier}" for tier in range(len(names))])
    content.add("item_types_data", itemType=resource, iconAsset=f"{resource}_type")
    content.add("hints_data", ItemId=resource, HintImage=f"{resource}_raw_1")
    plain_huds(content, resource, idle="use_resource_for_ship_hud" if resource == "wood" else "")


def yields(resource, tier):
    return {"level": tier, "containObject": f"{resource}_{tier}", "containerStorage": 4, "onHarvestCommand": HARVEST}


def define_stump(content, resource, stump_id, tier, plant_id):
    regrow = replace_with(content, f"regrow_{plant_id}", plant_id)
    building(content, stump_id, f"{resource}_raw_harvested", PLANTS[resource][1], "It will grow back shortly.",
             look=f"{resource}_raw_harvested_0", level=tier, hardCurrencyPrice=1, **timer(20 + 10 * tier, regrow))


def define_plants(content, resource):
    for tier, name in enumerate(PLANTS[resource][0]):
        plant_id, stump_id = f"{resource}_raw_{tier}", f"{resource}_raw_harvested_{tier}"
        leave = command(content, f"leave_{stump_id}", "SPAWN_ON_GRID", stump_id, animate=False)
        building(content, plant_id, f"{resource}_raw", name,
                 f"Tap it and a worker will gather its {resource}. Tap it again to call them back.",
                 canSwap=True, onDestroyCommand=leave, **yields(resource, tier))
        define_stump(content, resource, stump_id, tier, plant_id)
    merge_chain(content, [f"{resource}_raw_{tier}" for tier in range(3)])
    huds(content, f"{resource}_raw", selected="resources_hud")
    huds(content, f"{resource}_raw_harvested", selected="timer_hud")


def define_wild_plant(content, resource):
    """On an island without a depot its stump lies dormant; claiming the island wakes it (disabledResourceMapping)."""
    names, stump_name = PLANTS[resource]
    plant_id, stump_id = f"{resource}_raw_wild", f"{resource}_raw_harvested_wild"
    dormant_id = f"{resource}_raw_harvested_disabled_1"
    leave = command(content, f"leave_{stump_id}", "SPAWN_ON_CLAIMED_GRID", f"{stump_id},{dormant_id}")
    fixture(content, plant_id, f"{resource}_raw", f"Wild {names[1]}", "It grows back only on a claimed island.",
            look=f"{resource}_raw_1", onDestroyCommand=leave, **yields(resource, 1))
    define_stump(content, resource, stump_id, 1, plant_id)
    fixture(content, dormant_id, "dormant_plant", stump_name, "Rebuild the island's depot and it will grow again.",
            look=f"{resource}_raw_harvested_0")
    plain_huds(content, dormant_id)


def define_seeds(content, resource):
    seed_id, sprout_id = f"seed_{resource}_0", f"seed_{resource}_plant_0"
    title = resource.title()
    item(content, seed_id, f"seed_{resource}", f"{title} Seeds", "Put them where you want them, then tap to plant.",
         softCurrencyPrice=10,
         onTapCommand=command(content, f"plant_{seed_id}", "ON_SEED_TAP", sprout_id, audioId="pop"))
    fixture(content, sprout_id, "seed_plant", f"{title} Sprout", "Give it a moment.", hardCurrencyPrice=1,
            **timer(15, replace_with(content, f"grow_{sprout_id}", f"{resource}_raw_0", audioId="pop")))
    huds(content, f"seed_{resource}", selected="seed_hud")
    for size, storage in {"small": 1, "big": 3}.items():
        building(content, f"{resource}_seed_generator_{size}_0", f"{resource}_seed_generator",
                 f"{size.title()} {title} Seed Box", "Tap for seeds. It refills by itself.",
                 look=f"{resource}_seed_generator_small_0", containObject=seed_id, containerStorage=storage,
                 onTapCommand=RELEASE, **timer(240, REFILL))
    huds(content, f"{resource}_seed_generator", idle="seed_generator_hud", selected="seed_generator_hud")


def define_nodes(content, resource, name):
    for tier in range(3):
        fixture(content, f"{resource}_resource_node_{tier}", f"{resource}_resource_node", name,
                f"Tap it and a worker will gather {resource}. It refills by itself.",
                look=f"{resource}_resource_node_0", level=tier, containObject=f"{resource}_{tier + 1}",
                containerStorage=6, onHarvestCommand=RELEASE, **timer(30, REFILL))
    huds(content, f"{resource}_resource_node", idle="tap_container_hud", selected="object_container_hud")


def define_generators(content, resource, name):
    stem = f"{resource}_island_resource_generator"
    for number in range(1, GENERATOR_LEVELS + 1):
        upgrade = ""
        if number < GENERATOR_LEVELS:
            then = command(content, f"upgrade_{stem}_{number}", "UPGRADE_ISLAND_RESOURCE_GENERATOR",
                           f"{stem}_{number + 1}", destroyTrigger=True, audioId="level_up")
            upgrade = order(content, f"order_{stem}_{number}", {"wood": 8 * number, WHEEL: (number + 1) // 2}, then,
                            seconds=15 * number, scCost=40 * number, rewardXp=10 + 5 * number)
        refill = command(content, f"refill_{stem}_{number}", "OBJ_CONTAINER", count=1 + number // 2)
        fixture(content, f"{stem}_{number}", "resource_generator", name,
                f"Makes {resource} while you are away. Tap to collect, and again when it is empty to upgrade it.",
                look=f"{stem}_{1 if number < 5 else 5}", level=number - 1, footprintData=TWO_BY_TWO,
                containObject=f"{resource}_2", containerStorage=3 + number, onTapCommand=RELEASE, orderListId=upgrade,
                **timer(60, refill))


def stored_good(content, type_id, object_id, name, description, hoard_id=""):
    """Loot of this type never lands on the grid; where one is put there anyway, it shows as a crate to tap."""
    content.add("item_types_data", itemType=type_id, iconAsset=f"{type_id}_type", inventoryVFX="inventory_fx",
                isInventoryStored=True)
    shared = {"template": "crate", "icon": f"{type_id}_type", "positionOnTypeCells": [*LAND, "ship"],
              "onTapCommand": "collect_into_inventory"}
    item(content, object_id, type_id, name, description, **shared)
    if hoard_id:
        item(content, hoard_id, type_id, f"{name} Hoard", description, level=6, containerStorage=64,
             **shared | {"onTapCommand": "collect_hoard"})


def define_inventory_goods(content):
    command(content, "collect_into_inventory", "COLLECT_INVENTORY_RESOURCE", destroyTrigger=True, audioId="pop")
    command(content, "collect_hoard", "COLLECT_INVENTORY_RESOURCE_BY_AMOUNT", destroyTrigger=True, audioId="pop")
    for type_id, (name, description) in PRODUCTS.items():
        stored_good(content, type_id, f"{type_id}_lvl_0", name, description)
    stored_good(content, SCRAP, f"{SCRAP}_0", "Scrap", "Bits of old guns, good for evolving new ones.", f"{SCRAP}_6")
    for specialty in SPECIALTIES:
        title = specialty.title()
        goods = {
            f"gunpowder_{specialty}": (GUNPOWDER[specialty], f"Levels up {specialty} guns and armour, which wear its mark."),
            f"seastone_{specialty}": (f"{title} Seastone", f"Evolves {specialty} guns and armour, which wear its mark."),
            f"great_seastone_{specialty}": (f"Great {title} Seastone",
                                            f"Evolves the finest {specialty} guns and armour, which wear its mark."),
        }
        for type_id, (name, description) in goods.items():
            stored_good(content, type_id, f"{type_id}_1", name, description, f"{type_id}_7")
