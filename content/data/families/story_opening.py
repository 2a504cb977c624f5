"""The opening: Castaway Cay, Gull Rock and the Shallows, up to the crossing to Brinehold."""

from world import PUT_TASKS_AWAY, chapter_intro, chapters, command, tutorial_step

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards). Goods that a chapter
# pays wait in Brinehold's mailbox, so the chapters before the player gets there pay in coins and gems alone.
CHAPTERS = {
    "chapter_A": ("Main", "Marlow", "Off the Rock", "fill_raft", 0, [], ["chapter_B"], 10,
                  {"sc": 50, "hc": 5}),
    "chapter_B": ("Main", "Marlow", "Bigger Logs", "merge_planks", 0, ["chapter_A"],
                  ["chapter_C", "chapter_wren_0"], 15, {"sc": 40}),
    "chapter_wren_0": ("One", "Wren", "Teeth for the Dinghy", "mount_first_gun", 0, ["chapter_B"],
                       ["chapter_wren_1"], 15, {"sc": 30}),
    "chapter_C": ("Main", "Marlow", "Out to Sea", "sail_out", 1, ["chapter_B"], ["chapter_D"], 20, {"sc": 40}),
    "chapter_D": ("Main", "Marlow", "Gull Rock", "reach_gull_rock", 1, ["chapter_C"], ["chapter_E"], 15,
                  {"sc": 40, "hc": 5}),
    "chapter_E": ("Main", "Marlow", "Many Hands", "chop_a_palm", 1, ["chapter_D"], ["chapter_F"], 15, {"sc": 30}),
    "chapter_F": ("Main", "Marlow", "Learning the Ropes", "merge_rope", 1, ["chapter_E"], ["chapter_G"], 20,
                  {"sc": 40}),
    "chapter_G": ("Main", "Marlow", "Bullies of the Shallows", "sink_raiders", 2, ["chapter_F"], ["chapter_H"], 30,
                  {"sc": 80, "hc": 5}),
    # The flotsam waits for the sloop: the dinghy's deck is full after a few goods, and so Wren's hull is the next thing
    # the Tasks list shows once the raiders are sunk, not a line below the story for the rest of the Shallows.
    "chapter_H": ("Main", "Marlow", "Flotsam", "fish_out_crates", 2, ["chapter_G", "chapter_wren_1"], ["chapter_I"], 20,
                  {"sc": 50}),
    "chapter_wren_1": ("One", "Wren", "A Proper Hull", "build_sloop", 0, ["chapter_wren_0"], ["chapter_wren_20"], 30,
                       {"sc": 60}),
    "chapter_I": ("Main", "Marlow", "Brinehold Bound", "reach_brinehold", 2, ["chapter_H"], ["chapter_camp_1"], 30,
                  {"sc": 100}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "fill_raft": ("ReachShipLevel", 1, "", "icon_ship", "Feed wood to your raft",
                  "Drag logs onto the raft's mast until its order is filled."),
    "merge_planks": ("MergeObject", 1, "wood_2", "wood_2", "Merge two log piles",
                     "Two pairs of logs make a pile, and two piles make a plank. Tap the chest on the beach for more logs."),
    "mount_first_gun": ("HaveEquippedWeapon", 1, "", "icon_ship", "Put a gun on the dinghy",
                        "Open the chests on the beach and drag the gun onto your ship."),
    "sail_out": ("SailDistance", 20, "", "icon_map", "Sail 20 sea miles in the Shallows",
                 "Tap Sail, then hold and drag to steer. The bar counts the sea miles sailed; the dotted "
                 "line leads to Gull Rock."),
    "reach_gull_rock": ("VisitIsland", 1, "island_level_tut_rev_3", "icon_map", "Land on Gull Rock",
                        "Follow the arrow on the water to the rock with the gulls and sail right up to it: the ship lands "
                        "by herself, or tap Land once you're close."),
    "chop_a_palm": ("SpawnType", 1, "wood_raw_harvested", "wood_raw_1", "Chop a palm",
                    "Tap a palm on Gull Rock and your new hand will fell it."),
    "merge_rope": ("MergeType", 2, "rope", "rope_1", "Merge rope twice",
                   "Hemp gives twine. Two twists of twine make a hank."),
    "sink_raiders": ("DestroyInZoneType", 2, "enemy_ship", "icon_map", "Sink two raiders",
                     "They lurk at the bottom right of the Shallows. Sail close and your gun does the rest."),
    "fish_out_crates": ("CollectInZoneType", 2, "resource_ship_loot", "icon_map", "Fish out two crates",
                        "Only crates fished from now on count, not those already hauled: sail over a floating crate "
                        "to haul it aboard."),
    # A task on the ship's level counts that level, so the title names it: the sloop is the ship at level 2.
    "build_sloop": ("ReachShipLevel", 2, "", "icon_ship", "Ship level 2: build the sloop",
                    "Wren wants 12 wood and 6 rope. Drop logs and rope on the dinghy's arrow; tap it for what is "
                    "still to come."),
    "reach_brinehold": ("VisitIsland", 1, "camp_island_level", "icon_map", "Sail to Brinehold",
                        "The old port lies across the Brine Sea. The first crossing is free."),
}
FIRST_CHAPTER_COMMAND = "start_chapter_A"
# The arrow on the water that leads to Gull Rock.
ROUTE_TO_GULL_ROCK = "drawPathInZoneTo?island_tut_rev_3"
# The chest on Castaway Cay that holds Wren's gun, and the gun.
GUN_CHEST, FIRST_GUN = "unlocked_tutorial_chest_1", "weapon_1_rarity_0_tutorial"
# Gull Rock's palms, and the kind that any palm is, whatever it has grown into.
GULL_ROCK_PALM, PALM_TYPE = "wood_raw_0", "wood_raw"
# The chest on Castaway Cay that holds the logs for the first piles.
LOG_CHEST = "unlocked_tutorial_chest_0"


def define(content):
    define_chapters(content)
    define_opening(content)
    define_voyage(content)


def define_chapters(content):
    chapters(content, CHAPTERS, TASKS)
    command(content, FIRST_CHAPTER_COMMAND, "INITIALISE_CHAPTER", "chapter_A,Main")


def define_opening(content):
    # Told after the story: merge, feed the raft. Filling the raft's order completes the first chapter, which hands
    # over to the next tutorial, so this one cannot wait for ever on a merge that the player has already made.
    # Pip keeps his tips to himself until Marlow has finished: both parts of the opening silence him, in case a restart
    # begins with the second, and only its last words let him speak.
    content.add("tutorials_data", id="merge_and_order", trigger="complete_story_intro", persist=True)
    tutorial_step(content, "merge_and_order", 0, "intro_next",
         "Ahoy, castaway! Marlow's the name. Let's get you off this rock before the tide does.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=["disableHints"],
         exitActions=[f"callCommand?{FIRST_CHAPTER_COMMAND}"])
    tutorial_step(content, "merge_and_order", 1, "merge_wood_1", "Drag a log onto its twin. Two of a kind make one better.",
         awakeActions=["slideFinger?wood_0-wood_0"], preExitActions=["disableSlideFinger"])
    # The raft takes wood only at her mast; the planks of her deck are a hold like any other cell. So the finger carries
    # a log to the mast, and the words say how much she wants, which her gauge then counts off. The finger starts from
    # a single log, which stays true while she eats: each one fed, it moves on to another that is still there.
    tutorial_step(content, "merge_and_order", 2, "order_upgrade_complete",
         "Your raft wants four logs of wood. Drag them onto her mast; a pair of logs counts as two.",
         awakeActions=["slideFinger?wood_0-ship_0"], preExitActions=["disableSlideFinger"])

    content.add("tutorials_data", id="collect_chapter_A", trigger="complete_chapter_A", persist=True)
    # The save at once keeps the opening from being told again: its record was only staged when this one began.
    # Triggers that come before a step waits are lost, so these steps wait at once.
    tutorial_step(content, "collect_chapter_A", 0, "move_next", "She floats! Tap Tasks to collect your pay.",
         entryAnimLength=0, exitAnimationLength=0,
         awakeActions=["disableHints", "disablePointFinger", "disableSlideFinger", "forceSaveGame",
                       "pointFinger?level_hud.open_chapter_panel"],
         preExitActions=["disablePointFinger"])
    tutorial_step(content, "collect_chapter_A", 1, "completed_chapter_A",
         "Collect it! Coins and gems go straight into your purse.", entryAnimLength=0,
         startActions=["pointFinger?quest_panel.firstQuestCollect"], preExitActions=["disablePointFinger"])
    tutorial_step(content, "collect_chapter_A", 2, "outro_next",
         "We're bound for Brinehold, the old port. First, close the Tasks and make bigger logs!",
         dialog="TUT_INTERACTIVE_DIALOG", exitActions=["enableHints", "tutorialEnded"])
    # With the Tasks put away, the island shows nothing but two chests, and nothing said that the logs come from one of
    # them: the second chapter's words lead there.
    chapter_intro(content, "chapter_B", "Tap the chest on the beach for logs. Two pairs of logs make a pile, and two "
                  "piles make a plank.", finger=LOG_CHEST)


def define_voyage(content):
    # Each is told as its chapter opens, and its last words hand the story back.
    content.add("tutorials_data", id="start_chapter_C", trigger="start_chapter_C", persist=True)
    tutorial_step(content, "start_chapter_C", 0, "intro_next",
         "The dinghy floats! Wren left a gun for her in a chest on the beach. Mount it on the deck before the raiders "
         "notice.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[PUT_TASKS_AWAY])
    # The hand shows the chest and then the gun's way to the deck. Mounting it completes Wren's chapter, whose own
    # words then point at Sail: the hand never shows the way out to sea while the dinghy is still unarmed.
    tutorial_step(content, "start_chapter_C", 1, f"tap?{GUN_CHEST}", "Open the chest on the beach, then drag the gun onto the ring on the deck.",
         awakeActions=[PUT_TASKS_AWAY, f"pointFinger?{GUN_CHEST}"], preExitActions=["disablePointFinger"])
    # The ring is named twice, so that the hand rests on it for a move's length before it lifts: swept there and lifted
    # at once, it was last seen over the deck's edge.
    tutorial_step(content, "start_chapter_C", 2, "complete_chapter_wren_0",
         "Now drag the gun onto the ring on the dinghy's deck.",
         awakeActions=[f"slideFinger?{FIRST_GUN}-tile=extension-tile=extension"], preExitActions=["disableSlideFinger"])
    content.add("tutorials_data", id="complete_chapter_wren_0", trigger="complete_chapter_wren_0", persist=True)
    tutorial_step(content, "complete_chapter_wren_0", 0, "loadZone?zone_level_0_rev",
         "Now she bites. Tap Sail: the dotted line at sea leads to Gull Rock. Drag to steer.",
         awakeActions=[PUT_TASKS_AWAY, "disablePointFinger", "disableSlideFinger", "pointFinger?level_hud.goto_zone"],
         preExitActions=["disablePointFinger"], exitActions=["tutorialEnded"])

    # The dotted line ends at Gull Rock, which wears no name before a visit, so an arrow on the water leads there too:
    # drawn as the chapter opens, which is most often at sea, and again on each sail until the ship has landed there,
    # when Marlow's next words end it.
    content.add("tutorials_data", id="start_chapter_D", trigger="start_chapter_D", persist=True)
    tutorial_step(content, "start_chapter_D", 0, "intro_next",
         "Gull Rock lies at the far end of the dotted line. At sea an arrow on the water points the way. Steer along it "
         "and sail right up to the rock: we land by ourselves, or tap Land once we're close.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[PUT_TASKS_AWAY, ROUTE_TO_GULL_ROCK],
         exitActions=["tutorialEnded"])
    content.add("tutorials_data", id="gull_rock_route", trigger="loadZone?zone_level_0_rev",
                prerequisite="start_chapter_D")
    tutorial_step(content, "gull_rock_route", 0, "intro_next",
         "Gull Rock is where the arrow points. Steer along it and sail right up to the rock: we land by ourselves, or "
         "tap Land once we're close.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[ROUTE_TO_GULL_ROCK],
         exitActions=["tutorialEnded"])

    content.add("tutorials_data", id="start_chapter_G", trigger="start_chapter_G", persist=True)
    tutorial_step(content, "start_chapter_G", 0, "intro_next",
         "Two raiders bully the Shallows. Sail close, and your gun fires on its own. Sunk pirates swim home.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[PUT_TASKS_AWAY], exitActions=["tutorialEnded"])
    # Told on each sail after that until both have sunk: the dotted line on the water runs from island to island, and
    # new captains followed it looking for the raiders. An arrow leads to the nearer raider and then the other, and
    # stays once the words are put away; it goes when both have sunk or the ship leaves the Shallows, and comes back
    # on the next sail, so a captain who put in before the fight is over still finds them.
    content.add("tutorials_data", id="raiders_route", trigger="loadZone?zone_level_0_rev",
                prerequisite="start_chapter_G")
    tutorial_step(content, "raiders_route", 0, "intro_next",
         "The dotted line only joins the islands. The raiders are where the arrow points: follow it and they're yours.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5,
         awakeActions=["drawPathInZoneTo?zone_enemy_bully-zone_enemy_bully"], exitActions=["tutorialEnded"])

    # With the second raider sunk the arrow to them has done its work, and is put away for good. The crates they spill
    # count for Flotsam, which opens only once the chapter is collected and the sloop is built (see chapter_H),
    # and the words say so in either order: a player who saw them bob by and nothing move on Tasks thought the fishing
    # was broken, and one who already sailed the sloop fished them before the task that asks for them.
    content.add("tutorials_data", id="complete_chapter_G", trigger="complete_chapter_G", persist=True)
    tutorial_step(content, "complete_chapter_G", 0, "intro_next",
         "Both bullies sunk! Collect the chapter under Tasks. Leave their crates bobbing: they keep, and "
         "only crates fished once the Tasks ask for flotsam count. By then Wren's sloop has room for them.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5,
         awakeActions=["forceCompleteTutorial?raiders_route", "disablePathMarker"], exitActions=["tutorialEnded"])

    # The castaway's axe is the chapter's task, so its words come last: the hand shows a palm and the words wait until
    # one is tapped. Told before Crew, they were put away by the next tap, and nothing after them said to chop.
    content.add("tutorials_data", id="start_chapter_E", trigger="start_chapter_E", persist=True)
    tutorial_step(content, "start_chapter_E", 0, "intro_next",
         "A castaway lives here, handy with an axe by all accounts.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5,
         awakeActions=[PUT_TASKS_AWAY, "forceCompleteTutorial?gull_rock_route"],
         exitActions=["callCommand?ui_enable_crew_HUD"])
    tutorial_step(content, "start_chapter_E", 1, "intro_next",
         "Every hand you find signs on under Crew. Tap it to see who's aboard and who's napping.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[PUT_TASKS_AWAY, "pointFinger?level_hud.crew_selection"],
         exitActions=["disablePointFinger"])
    tutorial_step(content, "start_chapter_E", 2, f"tap?{PALM_TYPE}", "Now tap a palm, and let the castaway prove it.",
         awakeActions=[PUT_TASKS_AWAY, f"pointFinger?{GULL_ROCK_PALM}"], preExitActions=["disablePointFinger"],
         exitActions=["tutorialEnded"])

    # The Brine Sea has no route from here. Marlow shows the way on the chart, which then offers the port's card with its
    # first crossing for free. He does so each time the chart opens until the player has moored at Brinehold.
    content.add("tutorials_data", id="start_chapter_I", trigger="start_chapter_I", persist=True)
    tutorial_step(content, "start_chapter_I", 0, "intro_next",
         "Brinehold, once the freest port afloat, lies across the Brine Sea. Open the chart at sea and I'll show you.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[PUT_TASKS_AWAY], exitActions=["tutorialEnded"])
    content.add("tutorials_data", id="chart_to_brinehold", trigger="zoneMapPanelReady",
                prerequisite="start_chapter_I")
    tutorial_step(content, "chart_to_brinehold", 0, "intro_next",
         "No route runs from the Shallows to Brinehold, but the first crossing is on the house.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5,
         exitActions=["openIslandDetailsPanel?zone_level_1_rev-camp", "tutorialEnded"])
    content.add("tutorials_data", id="moored_at_brinehold", trigger="loadIsland?camp_island_level",
                prerequisite="start_chapter_I", persist=True)
    tutorial_step(content, "moored_at_brinehold", 0, "intro_next",
         "Home, or what the fog has left of it. Nothing a captain can't fix.", dialog="TUT_INTERACTIVE_DIALOG",
         maskAlpha=0.5, awakeActions=["forceCompleteTutorial?chart_to_brinehold"], exitActions=["tutorialEnded"])
