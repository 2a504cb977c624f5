"""The Brine Sea: the islands beyond the port, Odessa's battles and Wren's cutter, up to Old Inky."""

from world import PUT_TASKS_AWAY, chapter_intro, chapters, fog_banner, tutorial_step

# The flag tower and the furnace stand under this fog in the port; Odessa's fleets need it gone.
FLEET_FOG = "camp_cloud_3"

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    # The islands, and the monster of the northern reef.
    "chapter_sea_1": ("Main", "Marlow", "Rope Country", "visit_hemp_hollow", 4, [],
                      ["chapter_sea_2"], 15, {"sc": 80}),
    "chapter_sea_2": ("Main", "Marlow", "A Flag on the Hollow", "claim_hemp_hollow", 4, ["chapter_sea_1"],
                      ["chapter_sea_3"], 20, {"sc": 60, "rope_2": 1}),
    "chapter_sea_3": ("Main", "Marlow", "Past the Fog Bank", "open_the_middle_sea", 4, ["chapter_sea_2"],
                      ["chapter_sea_4"], 15, {"sc": 60, "hc": 5}),
    "chapter_sea_4": ("Main", "Marlow", "Cotton Beach", "visit_cotton_beach", 4, ["chapter_sea_3"],
                      ["chapter_sea_5"], 20, {"sc": 80, "depot_plans_0": 1}),
    # Wren's thread opens once both islands send rope and cloth home, which her cutter wants.
    "chapter_sea_5": ("Main", "Marlow", "Sheets to the Wind", "claim_cotton_beach", 4, ["chapter_sea_4"],
                      ["chapter_sea_6", "chapter_wren_20"], 25, {"sc": 80, "cloth_2": 1}),
    "chapter_sea_6": ("Main", "Marlow", "Word Gets Around", "reach_level_6", 5, ["chapter_sea_5"],
                      ["chapter_sea_7"], 20, {"sc": 100}),
    "chapter_sea_7": ("Main", "Marlow", "The Snoring Reef", "open_the_north_east", 6, ["chapter_sea_6"],
                      ["chapter_sea_8"], 20, {"sc": 80, "repair_kit_1": 1}),
    "chapter_sea_8": ("Main", "Marlow", "Old Inky", "sink_old_inky", 6, ["chapter_sea_7"], ["chapter_late_1"], 60,
                      {"sc": 250, "hc": 10}),
    # Odessa's battles.
    "chapter_odessa_1": ("Two", "Odessa", "Gunner's Welcome", "win_the_harpoon_raid", 4, [], ["chapter_odessa_2"],
                         20, {"sc": 60, "gunpowder_pierce_1": 2}),
    "chapter_odessa_2": ("Two", "Odessa", "Harpoon Hold", "storm_harpoon_hold", 4, ["chapter_odessa_1"],
                         ["chapter_odessa_3"], 30, {"sc": 100, "hc": 5}),
    "chapter_odessa_3": ("Two", "Odessa", "Another Captain", "sink_a_rival", 5, ["chapter_odessa_2"],
                         ["chapter_odessa_4"], 25, {"sc": 80}),
    "chapter_odessa_4": ("Two", "Odessa", "The Flag Tower", "lift_the_tower_fog", 6, ["chapter_odessa_3"],
                         ["chapter_odessa_5"], 15, {"sc": 60}),
    "chapter_odessa_5": ("Two", "Odessa", "Under One Flag", "join_a_fleet", 6, ["chapter_odessa_4"],
                         ["chapter_odessa_6"], 20, {"sc": 80, "hc": 5}),
    "chapter_odessa_6": ("Two", "Odessa", "All Hands", "fight_an_invasion", 6, ["chapter_odessa_5"],
                         ["chapter_odessa_7"], 30,
                         {"sc": 120, "gunpowder_pierce_1": 3}),
    # Wren's ships.
    "chapter_wren_20": ("One", "Wren", "The Cutter", "build_the_cutter", 4, ["chapter_sea_5"], ["chapter_wren_21"],
                        30, {"sc": 60}),
    "chapter_wren_21": ("One", "Wren", "More Canvas", "fit_new_sails", 4, ["chapter_wren_20"], ["chapter_wren_11"],
                        20, {"sc": 60, "pierce_figurehead_1": 1}),
    "chapter_wren_22": ("One", "Wren", "A Face for the Bow", "mount_a_figurehead", 5, ["chapter_wren_11"],
                        ["chapter_wren_10"], 20, {"sc": 60, "iron_1": 1}),
    "chapter_wren_23": ("One", "Wren", "The Furnace", "fire_the_furnace", 6, ["chapter_wren_10", "chapter_odessa_4"],
                        ["chapter_wren_24"], 25, {"sc": 100}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "visit_hemp_hollow": ("VisitIsland", 1, "island_level_rev_0", "icon_map", "Land on Hemp Hollow",
                          "Tap Sail. The hemp-green island lies just north-east of the port."),
    "claim_hemp_hollow": ("Claim", 1, "island_level_rev_0", "depot_0", "Rebuild the depot on Hemp Hollow",
                          "Tap the blueprint on the island for plans, then the ruined depot to rebuild it."),
    "open_the_middle_sea": ("HaveUnlockZoneArea", 1, "zone_level_1_rev,ZoneObjects_1", "icon_map",
                            "Sail past the fog bank", "Open the chart at sea and tap Sail in on the middle waters."),
    "visit_cotton_beach": ("VisitIsland", 1, "island_level_rev_10", "icon_map", "Land on Cotton Beach",
                           "It lies in the middle waters, east of Hemp Hollow."),
    "claim_cotton_beach": ("Claim", 1, "island_level_rev_10", "depot_0", "Rebuild the depot on Cotton Beach",
                           "Fetch the blueprint from the mailbox in port and tap it, then rebuild the ruin on the beach."),
    "reach_level_6": ("ReachPL", 6, "", "icon_star", "Reach captain level 6",
                      "Sink raiders, win battles and fill orders. Everything a captain does counts."),
    "open_the_north_east": ("HaveUnlockZoneArea", 1, "zone_level_1_rev,ZoneObjects_2", "icon_map",
                            "Sail to the northern reef", "Open the chart at sea and tap Sail in on the north-east."),
    "sink_old_inky": ("DefeatZoneBoss", 1, "zone_boss_kraken_no_regen", "icon_zone_boss_kraken", "Sink Old Inky",
                      "The kraken sleeps in the north-east corner. Sail close to wake it, and keep your distance."),
    "win_the_harpoon_raid": ("WinSkirmish", 1, "skirmish_raid_0", "icon_skull", "Win the Harpoon Raid",
                             "While fog hides the middle waters, tap Sail in on their cloud on the chart. The "
                             "raid is the skull mark at their top: sail to it and attack."),
    "storm_harpoon_hold": ("DefeatStronghold", 1, "", "icon_skull", "Storm Harpoon Hold",
                           # The hold shows on the chart as a flag until it is sighted, and the chart names no
                           # island that has not been visited, Cotton Beach among them.
                           "Its flag is on the chart, east of the Salty Dog. Sail alongside and attack."),
    "sink_a_rival": ("DestroyShipsPvP", 1, "", "icon_swords", "Sink another captain's ship",
                     "Tap Battle in port, then Quick Battle."),
    "lift_the_tower_fog": ("OpenIslandCloudPatch", 1, FLEET_FOG, "camp_cloud", "Lift the fog by the flag tower",
                           f"Tap {fog_banner(FLEET_FOG)}, on the fog in the north-east of the port."),
    "join_a_fleet": ("JoinClan", 1, "", "ui_fleet_emblem_0", "Join a fleet",
                     "Tap the flag tower in the port and pick a fleet to sail with."),
    "fight_an_invasion": ("ParticipateInvasion", 1, "", "ui_fleet_invasion", "Fight in a fleet invasion",
                          "Open the fleet at the flag tower and fight in its invasion. "
                          "Joined while one was on? You fight in the next; the fleet says when it opens."),
    "build_the_cutter": ("ReachShipLevel", 3, "", "icon_ship", "Build the cutter",
                         "Tap your ship in port. Wren wants wood, rope, a wheel and some gold."),
    "fit_new_sails": ("ReachShipPartLevel", 1, "sails", "icon_ship", "Fit new sails",
                      "Tap your ship, open the sails tab and fill its order."),
    "mount_a_figurehead": ("HaveEquippedFigurehead", 1, "", "pierce_figurehead_1", "Mount a figurehead",
                           "Fetch the swordfish from the mailbox and drop it on the bow of your ship."),
    "fire_the_furnace": ("CompleteOrderObject", 1, "T1_converter_2_lvl_0", "T1_converter_2_lvl_0",
                         "Fill the furnace's order", "Tap the furnace by the flag tower and feed it iron."),
}
# Numbers go on from those of the port in each thread.
FIRST_NUMBERS = {"Main": 18, "Two": 1, "One": 8}


def define(content):
    chapters(content, CHAPTERS, TASKS, FIRST_NUMBERS)
    define_islands(content)
    define_battles(content)
    define_ships(content)


def define_islands(content):
    chapter_intro(content, "chapter_sea_1",
                  "The port breathes again. Now the sea. Hemp Hollow grows the best rope north of anywhere.",
                  "Sail over and have a look. Mind the hemp, it tickles.", finger="level_hud.goto_zone")
    chapter_intro(content, "chapter_sea_2",
                  "A depot claims an island for good. This one has lost its roof, its walls and its dignity.",
                  "Somebody left a blueprint lying about. Tap it, then rebuild the ruin.", finger="depot_plans_0")
    chapter_intro(content, "chapter_sea_3",
                  "The fog bank east of here hides the middle waters. It lifts for captains of your renown.",
                  "Open the chart at sea and sail in.")
    chapter_intro(content, "chapter_sea_4",
                  "Cotton Beach! Soft sand, softer cotton, and the hardest sunburn on the sea.")
    chapter_intro(content, "chapter_sea_5",
                  "Another ruined depot. Morwenna really doesn't like storage.",
                  "I sent a blueprint to your mailbox in port. Tap it for plans, then rebuild the ruin.")
    chapter_intro(content, "chapter_sea_6",
                  "Something snores under the northern reef. We need a bit more renown before we go and poke it.")
    chapter_intro(content, "chapter_sea_7",
                  "The northern reef, then. Old Inky lives there. Big, cross and full of ink.",
                  "Open the chart at sea and sail in on the north-east.")
    chapter_intro(content, "chapter_sea_8",
                  "There it is. Old Inky guards Morwenna's fog in the north. Sink it and the sea breathes easier.",
                  "Sail close to wake it, then keep moving. Ink stains.")
    # Pip speaks up as the kraken wakes.
    content.add("tutorials_data", id="discover_zone_boss_0", trigger="discover_zone_boss_0", persist=True)
    tutorial_step(content, "discover_zone_boss_0", 0, "intro_next",
                  "Squawk! It's awake! It's awake and it's looking at me!", dialog="TUT_INTERACTIVE_DIALOG",
                  maskAlpha=0.5, dialogCustomImage="portrait_pip", exitActions=["tutorialEnded"])


def define_battles(content):
    chapter_intro(content, "chapter_odessa_1",
                  "Odessa, gunner. I hear you sink raiders. Let's see you sink a whole raid.",
                  "The Harpoon Raid waits in the middle waters. While fog hides them, the chart shows a cloud there: tap "
                  "Sail in on it, and the raid is the skull mark at their top. Sail to it and attack.")
    chapter_intro(content, "chapter_odessa_2",
                  "Harpoon Hold. Grimsby's lot built it out of driftwood and spite.",
                  "Beat its raiders and the keep behind them. Quick work earns a bonus.")
    enable_pvp = "ui_enable_pvp_hud"
    content.add("tutorials_data", id="start_chapter_odessa_3", trigger="start_chapter_odessa_3", persist=True)
    tutorial_step(content, "start_chapter_odessa_3", 0, "intro_next",
                  "Other captains sail these waters too. They think they are better than you. Prove them wrong.",
                  dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, dialogCustomImage="portrait_odessa",
                  exitActions=[f"callCommand?{enable_pvp}"])
    tutorial_step(content, "start_chapter_odessa_3", 1, "intro_next",
                  # The words come as the hold falls, at sea, where the HUD has no Battle: they say how to reach
                  # it from there.
                  "At sea, tap Moor first: Battle stands beside the Map on her deck and in port. Tap it for a duel. "
                  "Their crews sail their ships; nobody minds a swim.",
                  dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, dialogCustomImage="portrait_odessa", awakeActions=[PUT_TASKS_AWAY, "pointFinger?level_hud.open_pvp_panel"],
                  exitActions=["disablePointFinger", "tutorialEnded"])
    chapter_intro(content, "chapter_odessa_4",
                  "A captain alone is brave. A fleet is braver and has more snacks.",
                  # The fog east of the port hides a house with a flag: the words name the tower's sign.
                  f"The flag tower stands under the fog in the north-east of the port. Tap {fog_banner(FLEET_FOG)}.",
                  finger=f"{FLEET_FOG}_UI")
    chapter_intro(content, "chapter_odessa_5",
                  "Tap the flag tower and join a fleet. Pick one with a good flag; it matters.",
                  finger="fleet_building_0")
    chapter_intro(content, "chapter_odessa_6",
                  "Invaders! A fleet's worth of them. Your fleet fights them together, wave after wave.",
                  "Open the fleet at the flag tower and fight in its invasion. If you joined while one was on, "
                  "you fight in the next, and the fleet says when it opens. Every shot counts for the chest.",
                  finger="fleet_building_0")


def define_ships(content):
    chapter_intro(content, "chapter_wren_20",
                  "Wren again. The sloop has been lovely. The cutter will be lovelier, and it has a figurehead.",
                  "Tap your ship in port and feed it. A wheel comes from the wheelwright.")
    chapter_intro(content, "chapter_wren_21",
                  "New sails go on the cutter's mast. Cloth and rope, and she'll fly.",
                  "Tap your ship and open the sails tab.")
    chapter_intro(content, "chapter_wren_22",
                  "Every cutter needs a face on the bow. I carved you a swordfish. It's in the mailbox.",
                  "Drop it on the bow of your ship. Two of a kind merge into a finer one.")
    chapter_intro(content, "chapter_wren_23",
                  "The old furnace turns iron into steel. The brig will want plenty of it.",
                  "Guns grow too. Gunpowder levels one up, and at its top level seastones evolve it into a finer one.",
                  "Tap the furnace and feed it.", finger="T1_converter_2_lvl_0")
