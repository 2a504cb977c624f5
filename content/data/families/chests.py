"""Chests and crates, and the loot in them. A container's loot table is the open container's id with "_loot" after it.

The two ids must differ: a spawn whose output names a loot table spawns what the table gives, not the chest."""

from world import RARITIES, RESOURCES, SCRAP, SPECIALTIES, choice, command, huds, item, loot, point, timer

TABLE = "chest_grid_objects_data"
TAKE_OUT = "take_out_loot"
# From the humblest: the look, its name and the seconds that its lock takes.
GRADES = [("wooden", "Wooden", 20), ("silver", "Silver", 60), ("gold", "Golden", 180), ("epic", "Epic", 600),
          ("legendary", "Legendary", 1800)]
WEAPON_KINDS = {"weapon": 6, "weapon_aoe": 3, "weapon_paoe": 2, "weapon_trail": 2, "resist": 5}
INVASION_TIERS = range(1, 11)
OPEN_TEXT = "Tap to take things out."
# The cards that list a chest's contents stand tall over it, so the camera looks above the chest to show them whole,
# and no further, so that the chest stays clear of the object card at the foot of the screen.
CARDS_WITH_CONTENTS = ("timed_locked_chest_expanded_hud", "premium_locked_chest_hud")


def define(content):
    command(content, TAKE_OUT, "SPAWN_LOOT", audioId="pop", tutorialTrigger="take_loot")
    for type_id in ("chest", "premium_chest", "premium_chest_island", "crate"):
        huds(content, type_id, idle="tap_loot_hud", selected="tap_loot_hud")
    define_common_loot(content)
    define_crates(content)
    define_story_chests(content)
    define_graded_chests(content)
    define_premium_chests(content)
    define_battle_chests(content)


def filled_from(content, loot_id):
    """Loot is rolled when the container appears. After a load the saved loot replaces the roll."""
    fill = command(content, f"fill_{loot_id}", "ASSIGN_LOOT", loot_id)
    return {"onSpawnCommand": fill, "onLevelLoadCommand": fill}


def open_chest(content, object_id, name, look, contents, type_id="chest", **members):
    """`contents` are the arguments of its loot table. Returns the members that fill a twin with the same loot."""
    filling = filled_from(content, loot(content, f"{object_id}_loot", **contents))
    item(content, object_id, type_id, name, OPEN_TEXT, look=look, table=TABLE, onTapCommand=TAKE_OUT, **filling,
         **members)
    return filling


def locked_chest(content, stem, name, look, contents, rarity, seconds=0, gems=0, kind="Timed", type_id="chest",
                 hud="locked_object_context_hud", **open_members):
    """`locked_<stem>`, which opens after `seconds` or else for `gems`, and its twin `unlocked_<stem>`."""
    locked_id, open_id = f"locked_{stem}", f"unlocked_{stem}"
    filling = open_chest(content, open_id, name, look, contents, type_id, **open_members)
    unlock = command(content, f"unlock_{stem}", "SPAWN_UNLOCKED_LOOT", open_id, destroyTrigger=True,
                     triggerSpawnCommand=False, vfx="item_reward_vfx", audioId="level_up")
    if seconds:
        lock = {"disableTimeoutOnAwake": True, "disableOnTimeout": True, "hardCurrencyPrice": 1 + seconds // 60,
                **timer(seconds, unlock)}
        description = "Rusted shut. Start on the lock and it will give in time."
    else:
        lock = {"hardCurrencyPrice": gems, "onPremiumUnlockCommand": unlock}
        description = "Opens for @hard_currency_value gems."
    item(content, locked_id, type_id, name, description, look=look, table=TABLE, softCurrencyPrice=20 + 20 * rarity,
         **filling, **lock)
    content.add("locked_grid_objects_data", objectId=locked_id, rarity=RARITIES[rarity], lockedObjectType=kind,
                speedUpType="ForceComplete", previewImage=look, showInfo=True, triggersSave=True)
    framing = {"centerCameraOnSelect": True, "cameraOffset": point(0, 0, 4)} if hud in CARDS_WITH_CONTENTS else {}
    huds(content, locked_id, idle="timed_locked_chest_hud" if seconds else "", selected=hud, **framing)


def define_common_loot(content):
    for tier in range(1, 5):
        choice(content, f"any_resource_{tier}", [(f"{resource}_{tier}", 2, 1) for resource in RESOURCES[:4]])
        choice(content, f"any_trinket_{tier}", [(f"treasury_{tier - 1}", 1, 4), (f"land_healer_{tier - 1}", 1, 4),
                                                ("repair_kit_1", 1, 2), ("worker_cage_key_piece_1", 1, 2),
                                                ("xp_scroll_1", 1, 2), ("depot_plans_0", 1, 2)])
        for good, amount in {"gunpowder": 4 * tier, "seastone": tier, "great_seastone": tier}.items():
            choice(content, f"any_{good}_{tier}", [(f"{good}_{specialty}_1", amount, 1) for specialty in SPECIALTIES])
    choice(content, "any_seed", [(f"seed_{resource}_0", 1, 1) for resource in RESOURCES])
    choice(content, "any_figurehead", [(f"{specialty}_figurehead_1", 1, 1) for specialty in SPECIALTIES])
    for rarity in range(len(RARITIES)):
        for number, specialty in enumerate(SPECIALTIES):
            choice(content, f"{specialty}_equipment_{rarity}",
                   [(f"{kind}_{number}_rarity_{rarity}", 1, weight) for kind, weight in WEAPON_KINDS.items()])
        loot(content, f"any_equipment_{rarity}",
             one_of={f"{specialty}_equipment_{rarity}": 1 for specialty in SPECIALTIES})


def graded_loot(grade, gold_factor=1):
    tier = min(grade + 1, 4)
    extras = [[], ["any_seed"], ["any_seastone_2", "any_equipment_0"], ["any_seastone_4", "any_equipment_1"],
              ["any_great_seastone_2", "any_figurehead", "any_equipment_2"]]
    return {"always": {"sc": 30 * 2**grade * gold_factor, "hc": grade},
            "also": [f"any_resource_{tier}", f"any_trinket_{tier}", f"any_gunpowder_{tier}", *extras[grade]]}


def define_crates(content):
    def crate(object_id, name, contents):
        open_chest(content, object_id, name, "crate", contents, "crate")

    for number, resource in enumerate(RESOURCES):
        crate(f"crate_{number}", f"{resource.title()} Crate", {"always": {f"{resource}_1": 2, f"{resource}_2": 1}})
    crate("resource_crate", "Flotsam", {"always": {"sc_0": 1}, "also": ["any_resource_1", "any_gunpowder_1"]})
    crate("crate_dynamic_trade", "Pedlar's Thanks", {"always": {"sc_2": 2}, "also": ["any_seed", "any_trinket_2"]})
    crate("salvage_crate", "Scrap Crate", {"always": {f"{SCRAP}_0": 5}})
    crate("trade_fleet_crate", "Trade Crate", graded_loot(1))
    # Whoever spawns these fills them.
    for object_id, name in {"order_change_crate": "Crate of Odds and Ends", "depot_crate": "Shipment",
                            "wonder_crate_0": "Shrine Offering"}.items():
        item(content, object_id, "crate", name, OPEN_TEXT, look="crate", table=TABLE, onTapCommand=TAKE_OUT)


def define_story_chests(content):
    gifts = [{"wood_0": 2, "wood_1": 2, "sc_0": 2}, {"weapon_1_rarity_0_tutorial": 1},
             {"rope_1": 2, "sc_1": 1, "xp_scroll_0": 2}]
    for number, gift in enumerate(gifts):
        open_chest(content, f"unlocked_tutorial_chest_{number}", "Washed-up Chest", "chest_wooden", {"always": gift})
    open_chest(content, "unlocked_chest_shipwreck_0", "Wreck Chest", "chest_wooden",
               {"always": {"land_healer_1": 1, "sc_1": 1}, "also": ["any_trinket_1"]})

    refill = command(content, "bring_daily_chest", "SPAWN_ON_GRID", "locked_daily_chest")
    open_chest(content, "unlocked_camp_chest", "Harbour Chest", "chest_silver",
               {"always": {"land_healer_0": 4, "seed_wood_0": 1, "seed_rope_0": 1, "sc_2": 1}}, onDestroyCommand=refill)
    locked_chest(content, "daily_chest", "Daily Chest", "chest_gold", graded_loot(2), rarity=2, seconds=20 * 3600,
                 hud="timed_locked_chest_expanded_hud", onDestroyCommand=refill)


def define_graded_chests(content):
    for grade, (look, title, seconds) in enumerate(GRADES):
        locked_chest(content, f"chest_{look}", f"{title} Chest", f"chest_{look}", graded_loot(grade), grade, seconds)


def define_premium_chests(content):
    def premium(stem, name, look, contents, rarity, gems, holds="", **members):
        """`holds` says in a few words what the open chest gives, for the stall's card that sells it open."""
        locked_chest(content, stem, name, look, contents, rarity, gems=gems, type_id="premium_chest", **members)
        if holds:
            content.text(f"ShopContents/unlocked_{stem}", holds)

    for size, title in enumerate(["Jewelled Casket", "Jewelled Chest", "Jewelled Hoard"]):
        premium(f"chest_premium_{size}", title, "chest_premium", graded_loot(size + 2, 2), size + 2, 15 * 2**size,
                holds="Gold, gems, goods and a gun.", kind="Premium",
                hud="premium_locked_chest_hud" if size == 0 else "locked_object_context_hud")
        stars = 2 * size + 1
        premium(f"chest_crew_{size}", f"{['Deckhand', 'Old Salt', 'Officer'][size]} in a Barrel", "chest_crew",
                {"always": {f"crew_tier_{stars}": 1}}, size + 1, 15 * 3**size, kind="Crew",
                holds=f"A {stars}-star pirate for your crew.")
    for rarity, title in enumerate(RARITIES):
        premium(f"equip_chest_premium_rarity_{rarity}", f"{title} Gun Case", "chest_equipment",
                {"also": [f"any_equipment_{rarity}", "any_gunpowder_2"]}, rarity, 10 * 2**rarity, kind="Equipment",
                holds="A gun or armour, and 8 gunpowder.")
    premium("tavern_chest", "Snoring Barrel", "chest_crew", {"always": {"crew_tier_2": 1}}, 1, 20, kind="Crew",
            hud="premium_locked_crew_chest_hud")
    # What the starter packs hold; the pack's panel lists the gems, the gold and each of the things always inside.
    starters = {"small": (3, {"hc": 100, "crew_tier_2": 1, "repair_kit_2": 2}),
                "large": (4, {"hc": 400, "crew_tier_3": 1, "repair_kit_2": 3, "xp_scroll_1": 3})}
    for size, (grade, extras) in starters.items():
        contents = graded_loot(grade, 4)
        contents["always"] |= extras
        open_chest(content, f"starter_pack_chest_{size}", f"{size.title()} Starter Chest", "chest_premium", contents)
    define_sinking_chest(content)


def define_sinking_chest(content):
    """The one chest whose timer runs against the player: unless gems open it, it is gone."""
    locked_id, open_id, name = "locked_chest_premium_island", "unlocked_chest_premium_island", "Sinking Chest"
    filling = open_chest(content, open_id, name, "chest_premium", graded_loot(3), "premium_chest_island")
    unlock = command(content, "unlock_chest_premium_island", "SPAWN_UNLOCKED_LOOT", open_id, destroyTrigger=True,
                     triggerSpawnCommand=False, vfx="item_reward_vfx", audioId="level_up")
    sink = command(content, "sink_chest", "EMPTY", destroyTrigger=True, audioId="splash")
    item(content, locked_id, "premium_chest_island", name, "The sand is swallowing it. Gems would open it in time.",
         look="chest_premium", table=TABLE, hardCurrencyPrice=20, onPremiumUnlockCommand=unlock, disableOnTimeout=True,
         **filling, **timer(3600, sink))
    content.add("locked_grid_objects_data", objectId=locked_id, rarity="Epic", lockedObjectType="Premium",
                speedUpType="HCForceComplete", previewImage="chest_premium", showInfo=True)
    huds(content, locked_id, idle="timed_locked_chest_hud", selected="locked_object_context_hud")


def define_battle_chests(content):
    for specialty in SPECIALTIES:
        open_chest(content, f"unlocked_{specialty}_chest_1", f"{specialty.title()} Gun Case", "chest_equipment",
                   {"always": {f"gunpowder_{specialty}_1": 10, f"seastone_{specialty}_1": 2},
                    "also": [f"{specialty}_equipment_0"]})
    for grade, (look, title, _) in enumerate(GRADES):
        open_chest(content, f"unlocked_league_chest_{grade}", f"{title} League Chest", f"chest_{look}",
                   graded_loot(grade, 2))
        open_chest(content, f"unlocked_stronghold_chest_{grade + 1}", f"{title} Stronghold Chest", f"chest_{look}",
                   graded_loot(grade))
        for tier in INVASION_TIERS:
            open_chest(content, f"unlocked_chest_{look.removesuffix('en')}_invasion_{tier}", f"{title} Invasion Chest",
                       f"chest_{look}", graded_loot(grade, tier))
    for tier in INVASION_TIERS:
        locked_chest(content, f"chest_wood_nonparticipation_{tier}", "Bystander's Chest", "chest_wooden",
                     {"always": {"sc": 20 * tier}}, rarity=0, seconds=60)
