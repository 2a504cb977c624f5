"""Small things to collect, sell or use up, and the stand-ins that give currencies an icon in loot."""

from world import choice, command, fixture, huds, item, merge_chain, order, order_huds, pairs, plain_huds

COINS = {"Gold Coin": 5, "Coin Stack": 12, "Purse": 30, "Pot of Gold": 75}
GEMS = {"Gem Shard": 1, "Gem": 3, "Gem Cluster": 8}
TRINKETS = {"Seashell": 10, "Pearl": 25, "Ring": 60, "Goblet": 150, "Crown": 400}
SCROLLS = {"Sea Tale": 5, "Logbook": 12}
REPAIR_KITS = {"Patch": 40, "Bucket of Tar": 100, "Tool Box": 250}
BLOOM_BOMBS = {"Bloom Pod": 1, "Bloom Bud": 3, "Bloom Bomb": 7, "Bloom Keg": 15}
DEAD_LAND = {"Brine Rot": 1, "Thick Brine Rot": 3, "Ancient Brine Rot": 6}
STOWAWAY = "stowaway_barrel_0"
KEYS = {"worker_cage_key_piece_0": "Key Tooth", "worker_cage_key_piece_1": "Half a Key", "worker_cage_key": "Cage Key"}


def define(content):
    define_currencies(content)
    define_collectables(content)
    define_dead_land(content)
    define_cages(content)
    define_finds(content)


def chain(content, type_id, tiers, description, members_for):
    """`tiers` maps names to worths, and `members_for(object_id, worth)` says what the worth means."""
    for tier, (name, worth) in enumerate(tiers.items()):
        object_id = f"{type_id}_{tier}"
        item(content, object_id, type_id, name, description.format(worth), level=tier, **members_for(object_id, worth))
    merge_chain(content, [f"{type_id}_{tier}" for tier in range(len(tiers))])
    plain_huds(content, type_id)


def define_currencies(content):
    for currency, name, look, icon in [("sc", "Gold", "sc_0", "ui_icon_sc"), ("hc", "Gems", "gem_1", "ui_icon_hc"),
                                       ("xp", "Experience", "xp_scroll_0", "ui_icon_xp_reward")]:
        item(content, currency, "currency", name, "Yours at once.", template=look, icon=icon, positionOnTypeCells=[])


def define_collectables(content):
    def used_up(kind, sound, **members):
        def members_for(object_id, worth):
            use = command(content, f"use_{object_id}", kind, count=worth, destroyTrigger=True, audioId=sound, **members)
            return {"onTapCommand": use}

        return members_for

    chain(content, "sc", COINS, "Tap for {} gold. Merged coins are worth more.", used_up("COLLECT_SC", "coin"))
    chain(content, "gem", GEMS, "Tap to add {} to your gems. Merged gems are worth more.", used_up("COLLECT_HC", "gem"))
    chain(content, "xp_scroll", SCROLLS, "Tap for {} experience.",
          used_up("ADD_XP_COMMAND", "pop", vfx="floating_xp_text_fx"))
    chain(content, "repair_kit", REPAIR_KITS, "Tap to mend {} hit points of your ship.",
          used_up("RESTORE_SHIP_HP", "pop"))
    chain(content, "treasury", TRINKETS, "The market stall pays {} gold for it.",
          lambda _, worth: {"softCurrencyPrice": worth})
    # The plans fly from where the object lies, so it goes only afterwards.
    remove = command(content, "remove_object", "EMPTY", destroyTrigger=True)
    read = command(content, "use_depot_plans_0", "REWARD_PLANS", count=10, audioId="pop", chainedCommand=remove)
    item(content, "depot_plans_0", "plans", "Depot Plans", "Tap for 10 plans, which rebuild depots.", onTapCommand=read)


def define_dead_land(content):
    heal = command(content, "heal_dead_land", "HEAL_DEAD_LAND", audioId="whoosh")
    chain(content, "land_healer", BLOOM_BOMBS, "Tap it, or drop it on brine rot, to heal {}.",
          lambda object_id, worth: {"containObject": object_id, "containerStorage": worth, "onTapCommand": heal})
    healed = command(content, "dead_land_healed", "DEAD_LAND_HEALED", destroyTrigger=True, vfx="heal_land_fx",
                     audioId="merge", tutorialTrigger="dead_land_healed")
    for tier, (name, healing) in enumerate(DEAD_LAND.items()):
        object_id = f"dead_land_object_{tier}"
        fixture(content, object_id, "dead_land", name, "Morwenna's handiwork. Bloom bombs clear it.", level=tier,
                orderListId=order(content, f"order_{object_id}", {"land_healer": healing}, healed, rewardXp=healing))
    huds(content, "dead_land", selected="dead_land_hud")


def define_cages(content):
    for tier, (object_id, name) in enumerate(KEYS.items()):
        item(content, object_id, "cage_key", name, "A whole key opens a cage.", level=tier,
             softCurrencyPrice=10 * 2**tier)
    merge_chain(content, list(KEYS))
    plain_huds(content, "cage_key")

    free = command(content, "free_caged_pirate", "SPAWN_UNLOCKED_OBJECT", "crew_member_carpenter_2", audioId="level_up")
    fixture(content, "worker_cage_0", "worker_cage", "Caged Pirate", "Bring a key and gain a friend.",
            orderListId=order(content, "order_worker_cage_0", {}, free, rewardXp=15,
                              objectOrderList=pairs({"worker_cage_key": 1})))
    order_huds(content, "worker_cage_0")
    let_out = command(content, "open_flimsy_cage", "SPAWN_CREW_GOTCHA", "castaway", destroyTrigger=True, audioId="pop")
    fixture(content, "worker_cage_tap_0", "worker_cage", "Flimsy Cage", "Nobody locked it. Tap to let the pirate out.",
            look="worker_cage_0", onTapCommand=let_out)
    plain_huds(content, "worker_cage_tap_0")
    # Dug up now and then: the gunner inside has slept through a whole voyage and asks to be hired once awake.
    wake = command(content, "wake_stowaway", "SPAWN_CREW", "crew_member_gunner_2", createNew=True, destroyTrigger=True,
                   audioId="pop")
    fixture(content, STOWAWAY, "worker_cage", "Stowaway Barrel", "Something in it snores. Tap to knock.",
            look="chest_crew", onTapCommand=wake)
    plain_huds(content, STOWAWAY)


def define_finds(content):
    dig_out = command(content, "dig_out", "OBJ_CONTAINER", count=-1, destroyTrigger=True, audioId="pop")
    fixture(content, "rock_obstacle_0", "obstacle", "Boulder", "A worker can break it up.", containObject="iron_0",
            containerStorage=3, onHarvestCommand=dig_out, onDestroyCommand="shake_screen")
    huds(content, "obstacle", selected="resources_hud")

    buried = choice(content, "buried_things",
                    [("land_healer_0", 2, 5), ("treasury_1", 1, 3), ("gem_0", 1, 1), (STOWAWAY, 1, 1)])
    fixture(content, "grid_dig_loot_0", "grid_dig_loot", "X Marks the Spot", "Tap it and a worker will dig.",
            containObject=buried, containerStorage=2, onHarvestCommand=dig_out,
            onDestroyCommand=command(content, "count_dig_site", "TRACK_LAND_HEALER_HARVEST"))
    plain_huds(content, "grid_dig_loot")
