"""After Old Inky: the port's eastern pier, the bigger ships, the tribes and the last two monsters."""

from world import chapter_intro, chapters, fog_banner, tutorial_step

# The merchant's pier stands under this fog at the east end of the jetty.
PIER_FOG = "camp_cloud_4"
# The bakery and the smuggler's tent stand under this one.
BAKERY_FOG = "camp_cloud_5"
# The fog over Smuggler's Spit, west of the port.
SPIT = "premium_land_0"

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    "chapter_late_1": ("Main", "Marlow", "Bolder Waters", "reach_level_7", 6, [], ["chapter_late_2"], 30,
                       {"sc": 150, "repair_kit_1": 1}),
    "chapter_late_2": ("Main", "Marlow", "The Merchant's Pier", "lift_the_pier_fog", 7, ["chapter_late_1"],
                       ["chapter_late_3", "chapter_tobias_40"], 20,
                       {"sc": 100, "xp_scroll_0": 1}),
    "chapter_late_3": ("Main", "Marlow", "Wider Waters", "reach_level_8", 7, ["chapter_late_2"], ["chapter_late_4"],
                       25, {"sc": 120, "xp_scroll_0": 1}),
    "chapter_late_4": ("Main", "Marlow", "The Western Waters", "open_the_south_west", 8, ["chapter_late_3"],
                       ["chapter_late_5"], 20, {"sc": 80, "repair_kit_1": 1}),
    "chapter_late_5": ("Main", "Marlow", "Windpost Field", "visit_windpost_field", 8, ["chapter_late_4"],
                       ["chapter_late_6"], 40, {"sc": 100, "depot_plans_0": 1}),
    "chapter_late_6": ("Main", "Marlow", "Bread and Wind", "claim_windpost_field", 8, ["chapter_late_5"],
                       ["chapter_late_7"], 60, {"sc": 150, "wheat_2": 1, "xp_scroll_1": 2}),
    # The second monster, in the southern shoals.
    "chapter_late_7": ("Main", "Marlow", "A Fin in the South", "reach_level_10", 8, ["chapter_late_6"],
                       ["chapter_late_8"], 60, {"sc": 150, "repair_kit_1": 2}),
    "chapter_late_8": ("Main", "Marlow", "The Southern Shoals", "open_the_south", 10, ["chapter_late_7"],
                       ["chapter_late_9"], 40, {"sc": 120, "repair_kit_2": 1}),
    "chapter_late_9": ("Main", "Marlow", "Gnasher", "sink_gnasher", 10, ["chapter_late_8"], ["chapter_late_10"],
                       120, {"sc": 300, "hc": 10}),
    # The last monster, and the end of Morwenna's fog.
    "chapter_late_10": ("Main", "Marlow", "Pale Sails", "reach_level_12", 10, ["chapter_late_9"],
                        ["chapter_late_11"], 80, {"sc": 200, "repair_kit_2": 1}),
    "chapter_late_11": ("Main", "Marlow", "The Last Fog Bank", "open_the_south_east", 12, ["chapter_late_10"],
                        ["chapter_late_12"], 40, {"sc": 150, "repair_kit_2": 2}),
    "chapter_late_12": ("Main", "Marlow", "The Pale Lady", "sink_the_pale_lady", 12, ["chapter_late_11"], [], 200,
                        {"sc": 500, "hc": 25}),
    # Tobias's trade, once his pier is out of the fog.
    "chapter_tobias_40": ("Three", "Tobias", "Ships for Hire", "look_in_on_the_pier", 7, ["chapter_late_2"],
                          ["chapter_tobias_41"], 20, {"sc": 80, "wood_3": 1}),
    "chapter_tobias_41": ("Three", "Tobias", "Land for Sale", "look_at_smugglers_spit", 7, ["chapter_tobias_40"],
                          ["chapter_tobias_42"], 15, {"sc": 60, "rope_2": 1}),
    # Barnaby's ovens, and Coral's tent beside them, wait under one fog.
    "chapter_tobias_42": ("Three", "Barnaby", "Fog over the Ovens", "lift_the_bakery_fog", 8, ["chapter_tobias_41"],
                          ["chapter_tobias_43"], 40, {"sc": 60, "salt_1": 1}),
    "chapter_tobias_43": ("Three", "Barnaby", "Ship's Biscuit", "bake_biscuit", 8, ["chapter_tobias_42"],
                          ["chapter_coral_1"], 60,
                          {"sc": 120, "wheat_1": 2, "xp_scroll_1": 1}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "reach_level_7": ("ReachPL", 7, "", "icon_star", "Reach captain level 7",
                      "With the kraken gone the raiders are bolder. Sink a few; every fight counts."),
    "lift_the_pier_fog": ("OpenIslandCloudPatch", 1, PIER_FOG, "camp_cloud", "Lift the fog by the merchant's pier",
                          f"Back in port, tap {fog_banner(PIER_FOG)}, on the fog at the east end of the jetty."),
    "reach_level_8": ("ReachPL", 8, "", "icon_star", "Reach captain level 8",
                      "Sink raiders, win battles and fill orders. The western waters open at level 8."),
    "open_the_south_west": ("HaveUnlockZoneArea", 1, "zone_level_1_rev,ZoneObjects_3", "icon_map",
                            "Sail into the western waters", "Open the chart at sea and tap Sail in on the south-west."),
    "visit_windpost_field": ("VisitIsland", 1, "island_level_rev_1", "icon_map", "Land on Windpost Field",
                             "It lies in the western waters, south of the port. Follow the windmills."),
    "claim_windpost_field": ("Claim", 1, "island_level_rev_1", "depot_0", "Rebuild the depot on Windpost Field",
                             "Tap the blueprint for plans, then the ruined depot on the field to rebuild it."),
    "reach_level_10": ("ReachPL", 10, "", "icon_star", "Reach captain level 10",
                       "Sink raiders, storm forts and fill orders. The southern shoals open at level 10."),
    "open_the_south": ("HaveUnlockZoneArea", 1, "zone_level_1_rev,ZoneObjects_4", "icon_map",
                       "Sail into the southern shoals", "Open the chart at sea and tap Sail in on the south."),
    "sink_gnasher": ("DefeatZoneBoss", 1, "zone_boss_shark_no_regen", "icon_zone_boss_shark", "Sink Gnasher",
                     "The shark circles the south-east of the shoals. Keep moving; it rams whatever sits still."),
    "reach_level_12": ("ReachPL", 12, "", "icon_star", "Reach captain level 12",
                       "The last fog bank lifts for captains of level 12. Every fight and order counts."),
    "open_the_south_east": ("HaveUnlockZoneArea", 1, "zone_level_1_rev,ZoneObjects_5", "icon_map",
                            "Sail past the last fog bank", "Open the chart at sea and tap Sail in on the south-east."),
    "sink_the_pale_lady": ("DefeatZoneBoss", 1, "zone_boss_ghost_no_regen", "icon_zone_boss_ghost",
                           "Sink the Pale Lady", "Morwenna's ghost ship drifts in the north-east of the last waters."),
    "bake_biscuit": ("CompleteOrderObject", 1, "T2_converter_4_lvl_0", "T2_converter_4_lvl_0",
                     "Fill the bakery's order", "Tap the bakery by the flag tower and bring it wheat and salt."),
    "lift_the_bakery_fog": ("OpenIslandCloudPatch", 1, BAKERY_FOG, "camp_cloud", "Lift the fog over the bakery",
                            f"Back in port, tap {fog_banner(BAKERY_FOG)}, on the fog over the bakery and the smuggler's tent."),
    "look_in_on_the_pier": ("OpenContextUIObject", 1, "trade_fleet_0", "trade_fleet_0", "Look in on the merchant's pier",
                            "Tap the pier at the east end of the jetty to see what Tobias's ships want."),
    "look_at_smugglers_spit": ("OpenContextUIObject", 1, f"{SPIT}_UI", "camp_cloud", "Have a look at Smuggler's Spit",
                               "Tap the round sign on the fog west of the port. Looking costs nothing."),
}
# Numbers go on from those of the Brine Sea and the port in each thread.
FIRST_NUMBERS = {"Main": 26, "Three": 3}


def define(content):
    chapters(content, CHAPTERS, TASKS, FIRST_NUMBERS)
    chapter_intro(content, "chapter_late_1",
                  "Old Inky is sunk and the northern fog is thinning. Morwenna will have noticed.",
                  "Two monsters left, and both are bigger. Let's get a little more fearsome first.")
    chapter_intro(content, "chapter_late_2",
                  "East of the jetty lies the old merchant's pier. Tobias swears ships once queued for it.",
                  "Tap the round sign on its fog. Your renown does the rest.", finger=f"{PIER_FOG}_UI")
    chapter_intro(content, "chapter_late_3",
                  "Morwenna's second monster lurks in the south. Before we go looking, the western waters.",
                  "They open for captains of level 8. Raiders count, orders count, everything counts.")
    chapter_intro(content, "chapter_late_4",
                  "The fog over the western waters is thinning for you. Windpost Field lies there, all wheat and wind.",
                  "Open the chart at sea and sail in on the south-west.")
    chapter_intro(content, "chapter_late_5",
                  "Windpost Field. Wheat as far as the eye can see, which on a small island is not very far.",
                  "Sail over and land. Mind the windmills; they wave at everybody.")
    chapter_intro(content, "chapter_late_6",
                  "Morwenna has had a go at this depot too. It is mostly a pile of opinions now.",
                  "Tap the blueprint I sent for plans, then rebuild the ruin. Wheat for the port, at last.")
    chapter_intro(content, "chapter_late_7",
                  "Something with a fin has been biting the bottoms off boats in the south. Morwenna's second monster.",
                  "Gnasher, the fishermen call it. We want more renown before we go and say hello.")
    chapter_intro(content, "chapter_late_8",
                  "Level 10! The southern shoals will open for you now.",
                  "Open the chart at sea and sail in on the south. Bring spare planks.")
    chapter_intro(content, "chapter_late_9",
                  "Gnasher circles there, iron jaws and all. It rams whatever floats and sits still.",
                  "So don't sit still. Sail close to wake it, then keep moving and let the guns talk.")
    chapter_intro(content, "chapter_late_10",
                  "Two monsters down. One ship left: the Pale Lady, Morwenna's own. She holds the last of the fog.",
                  "She won't notice a small captain. Let's not be one. Level 12 should do it.")
    chapter_intro(content, "chapter_late_11",
                  "The last fog bank is thinning for you. Behind it, the Pale Lady waits.",
                  "Open the chart at sea and sail in on the south-east.")
    chapter_intro(content, "chapter_late_12",
                  "There she is. Grey sails, grey guns, and a very grey temper.",
                  "Sink the Pale Lady and Morwenna's fog goes with her. Keep moving; she never sleeps.")
    # Told as the last chapter is claimed: the story ends here, and the sea is the player's. The tasks screen, which
    # has nothing left to show, is put away first, so that the open sea is what the player sees behind the words.
    content.add("tutorials_data", id="end_of_the_story", trigger="completed_chapter_late_12", persist=True)
    for index, line in enumerate(["The Pale Lady is sunk and the fog is lifting. Look at that: blue, all the way out.",
                                  "Brinehold is the freest port on the sea again, thanks to you. The sea is free!"]):
        ends = {"exitActions": ["tutorialEnded"]} if index == 1 else {"awakeActions": ["closeAllNonStatePanels"]}
        tutorial_step(content, "end_of_the_story", index, "intro_next", line, dialog="TUT_INTERACTIVE_DIALOG",
                      maskAlpha=0.5, **ends)
    chapter_intro(content, "chapter_tobias_43",
                  "The ovens are warm again! Ship's biscuit: hard as a deck, keeps for a year, tastes of neither.",
                  "Bring wheat and a pinch of salt to the bakery and I'll bake the first batch.",
                  finger="T2_converter_4_lvl_0")
    chapter_intro(content, "chapter_tobias_42",
                  "Barnaby, cook. My bakery is under that fog, and so is Coral's tent. I don't ask what she sells.",
                  "Tap the round sign on the fog and I'll see to the ovens.", finger=f"{BAKERY_FOG}_UI")
    chapter_intro(content, "chapter_tobias_40",
                  "My trade ships are back! They buy by the boatload and pay by the chest.",
                  "Tap the pier to see what they want. Fill every hold before they sail again.",
                  finger="trade_fleet_0")
    chapter_intro(content, "chapter_tobias_41",
                  "West of the port lies Smuggler's Spit. Nobody smuggles there now; the smugglers got bored.",
                  "It is for sale, if you fancy the room. Tap its banner to have a look.", finger=f"{SPIT}_UI")
