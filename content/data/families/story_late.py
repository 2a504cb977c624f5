"""After Old Inky: the port's eastern pier, the bigger ships, the tribes and the last two monsters."""

from world import chapter_intro, chapters

# The merchant's pier stands under this fog at the east end of the jetty.
PIER_FOG = "camp_cloud_4"

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    "chapter_late_1": ("Main", "Marlow", "Bolder Waters", "reach_level_7", 6, [], ["chapter_late_2"], 30,
                       {"sc": 150, "repair_kit_1": 1}),
    "chapter_late_2": ("Main", "Marlow", "The Merchant's Pier", "lift_the_pier_fog", 7, ["chapter_late_1"], [], 20,
                       {"sc": 100, "xp_scroll_0": 1}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "reach_level_7": ("ReachPL", 7, "", "icon_star", "Reach pirate level 7",
                      "With the kraken gone the raiders are bolder. Sink a few; every fight counts."),
    "lift_the_pier_fog": ("OpenIslandCloudPatch", 1, PIER_FOG, "camp_cloud", "Lift the fog by the merchant's pier",
                          "Back in port, tap the banner on the fog at the east end of the jetty."),
}
# Numbers go on from those of the Brine Sea in each thread.
FIRST_NUMBERS = {"Main": 26}


def define(content):
    chapters(content, CHAPTERS, TASKS, FIRST_NUMBERS)
    chapter_intro(content, "chapter_late_1",
                  "Old Inky is sunk and the northern fog is thinning. Morwenna will have noticed.",
                  "Two monsters left, and both are bigger. Let's get a little more fearsome first.")
    chapter_intro(content, "chapter_late_2",
                  "East of the jetty lies the old merchant's pier. Tobias swears ships once queued for it.",
                  "Tap the banner on its fog. Your renown does the rest.", finger=f"{PIER_FOG}_UI")
