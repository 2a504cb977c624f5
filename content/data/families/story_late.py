"""After Old Inky: the port's eastern pier, the bigger ships, the tribes and the last two monsters."""

from world import chapter_intro, chapters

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
    "chapter_late_6": ("Main", "Marlow", "Bread and Wind", "claim_windpost_field", 8, ["chapter_late_5"], [], 60,
                       {"sc": 150, "wheat_2": 1, "xp_scroll_1": 2}),
    # Tobias's trade, once his pier is out of the fog.
    "chapter_tobias_40": ("Three", "Tobias", "Ships for Hire", "look_in_on_the_pier", 7, ["chapter_late_2"],
                          ["chapter_tobias_41"], 20, {"sc": 80, "wood_3": 1}),
    "chapter_tobias_41": ("Three", "Tobias", "Land for Sale", "look_at_smugglers_spit", 7, ["chapter_tobias_40"],
                          ["chapter_tobias_42"], 15, {"sc": 60, "rope_2": 1}),
    # Barnaby's ovens, and Coral's tent beside them, wait under one fog.
    "chapter_tobias_42": ("Three", "Barnaby", "Fog over the Ovens", "lift_the_bakery_fog", 8, ["chapter_tobias_41"],
                          [], 15, {"sc": 60, "salt_1": 1}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "reach_level_7": ("ReachPL", 7, "", "icon_star", "Reach pirate level 7",
                      "With the kraken gone the raiders are bolder. Sink a few; every fight counts."),
    "lift_the_pier_fog": ("OpenIslandCloudPatch", 1, PIER_FOG, "camp_cloud", "Lift the fog by the merchant's pier",
                          "Back in port, tap the banner on the fog at the east end of the jetty."),
    "reach_level_8": ("ReachPL", 8, "", "icon_star", "Reach pirate level 8",
                      "Sink raiders, win battles and fill orders. The western waters open at level 8."),
    "open_the_south_west": ("HaveUnlockZoneArea", 1, "zone_level_1_rev,ZoneObjects_3", "icon_map",
                            "Sail into the western waters", "Open the chart at sea and tap Sail in on the south-west."),
    "visit_windpost_field": ("VisitIsland", 1, "island_level_rev_1", "icon_map", "Land on Windpost Field",
                             "It lies in the western waters, south of the port. Follow the windmills."),
    "claim_windpost_field": ("Claim", 1, "island_level_rev_1", "depot_0", "Rebuild the depot on Windpost Field",
                             "Tap the blueprint for plans, then the ruined depot on the field to rebuild it."),
    "lift_the_bakery_fog": ("OpenIslandCloudPatch", 1, BAKERY_FOG, "camp_cloud", "Lift the fog over the bakery",
                            "Back in port, tap the banner on the fog over the bakery and the smuggler's tent."),
    "look_in_on_the_pier": ("OpenContextUIObject", 1, "trade_fleet_0", "trade_fleet_0", "Look in on the merchant's pier",
                            "Tap the pier at the east end of the jetty to see what Tobias's ships want."),
    "look_at_smugglers_spit": ("OpenContextUIObject", 1, f"{SPIT}_UI", "camp_cloud", "Have a look at Smuggler's Spit",
                               "Tap the banner on the fog west of the port. Looking costs nothing."),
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
                  "Tap the banner on its fog. Your renown does the rest.", finger=f"{PIER_FOG}_UI")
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
    chapter_intro(content, "chapter_tobias_42",
                  "Barnaby, cook. My bakery is under that fog, and so is Coral's tent. I don't ask what she sells.",
                  "Tap the banner on the fog and I'll see to the ovens.", finger=f"{BAKERY_FOG}_UI")
    chapter_intro(content, "chapter_tobias_40",
                  "My trade ships are back! They buy by the boatload and pay by the chest.",
                  "Tap the pier to see what they want. Fill every hold before they sail again.",
                  finger="trade_fleet_0")
    chapter_intro(content, "chapter_tobias_41",
                  "West of the port lies Smuggler's Spit. Nobody smuggles there now; the smugglers got bored.",
                  "It is for sale, if you fancy the room. Tap its banner to have a look.", finger=f"{SPIT}_UI")
