"""Brinehold: the port under the fog, from the arrival to the first wonder, with Tobias's trade beside it."""

from world import PUT_TASKS_AWAY, chapter_intro, chapters, fog_banner, fog_then_building_intros, tutorial_step

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    # The market's fog hides the mailbox, and its pay is the first letter: the mailbox's lesson opens with it, so
    # that the box opened for the bomb counts.
    "chapter_camp_1": ("Main", "Marlow", "Fog on the Port", "lift_market_fog", 3, [],
                       ["chapter_tobias_1", "chapter_camp_2"], 15, {"sc": 60, "land_healer_1": 1}),
    # Tobias's thread starts here too, for a game saved before it opened with the market's pay.
    "chapter_camp_2": ("Main", "Marlow", "Brine Rot", "heal_the_rot", 3, ["chapter_camp_1"],
                       ["chapter_camp_3", "chapter_tobias_1"], 15, {"sc": 50, "wood_2": 1, "rope_1": 1}),
    "chapter_camp_3": ("Main", "Marlow", "The Wheelwright", "turn_a_wheel", 3, ["chapter_camp_2"],
                       ["chapter_camp_4"], 20, {"sc": 60, "rope_2": 1}),
    "chapter_camp_4": ("Main", "Marlow", "The Salty Dog", "visit_the_tavern", 3, ["chapter_camp_3"],
                       ["chapter_camp_5"], 20, {"sc": 80, "hc": 5}),
    "chapter_camp_5": ("Main", "Marlow", "Hands Wanted", "hire_a_hand", 3, ["chapter_camp_4"], ["chapter_camp_6"], 20,
                       {"sc": 60, "xp_scroll_0": 1}),
    "chapter_camp_6": ("Main", "Marlow", "The Yard in the Fog", "lift_yard_fog", 4, ["chapter_camp_5"],
                       ["chapter_camp_7", "chapter_odessa_1"], 15,
                       # A harpoon gun for the sloop's free ring, and an old cannon for the scrapyard: the raid and
                       # the hold's harbour chain ahead want two guns aboard, so the one to break up comes on top.
                       {"sc": 60, "weapon_0_rarity_0": 1, "weapon_1_rarity_0": 1}),
    "chapter_camp_7": ("Main", "Marlow", "Scrap Value", "salvage_a_gun", 4, ["chapter_camp_6"], ["chapter_camp_8"],
                       20, {"sc": 60, "xp_scroll_0": 1}),
    "chapter_camp_8": ("Main", "Marlow", "The Old Shrine", "lift_shrine_fog", 5, ["chapter_camp_7"],
                       ["chapter_camp_9"], 15, {"sc": 80, "wood_3": 1}),
    "chapter_camp_9": ("Main", "Marlow", "Harpoons for Luck", "raise_the_shrine", 5, ["chapter_camp_8"],
                       ["chapter_sea_1"], 30, {"sc": 100, "hc": 5}),
    "chapter_tobias_1": ("Three", "Tobias", "Letters by Gull", "open_the_mailbox", 3, ["chapter_camp_1"],
                         ["chapter_tobias_2"], 10, {"sc": 40, "treasury_1": 1}),
    "chapter_tobias_2": ("Three", "Tobias", "Something to Sell", "sell_at_the_stall", 3,
                         ["chapter_camp_2", "chapter_tobias_1"], ["chapter_tobias_3"], 15, {"sc": 40}),
    "chapter_tobias_3": ("Three", "Tobias", "Window Shopping", "buy_a_chest", 3, ["chapter_tobias_2"], ["chapter_tobias_4"], 15,
                         {"sc": 60}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "lift_market_fog": ("OpenIslandCloudPatch", 1, "camp_cloud_0", "camp_cloud", "Lift the fog by the market",
                        f"Tap {fog_banner('camp_cloud_0')} on the fog. Drag the port about if it is out of sight."),
    "heal_the_rot": ("HealLand", 1, "", "land_healer_1", "Heal a patch of brine rot",
                     "The bloom bud waits in the mailbox. Take it out and tap it, and it flies to the grey crust."),
    "turn_a_wheel": ("CompleteOrderObject", 1, "T1_converter_0_lvl_0", "T1_converter_0_lvl_0",
                     "Fill the wheelwright's order", "Tap the wheelwright by the market and feed it wood and rope."),
    # The chart names an island only once it has been visited, so the words say where the tavern lies.
    "visit_the_tavern": ("VisitIsland", 1, "tavern_level_2", "icon_map", "Sail east to the tavern",
                         "Tap Sail and follow the arrow on the water east to the little palm isle, and sail right up "
                         "to it to land, or tap Land once you're close. "
                         "On the chart it is the lower of the two \"?\" isles east of Brinehold."),
    "hire_a_hand": ("HireCrew", 1, "", "icon_pirate", "Hire a pirate at the Salty Dog",
                    "Tap a pirate in the tavern and pay the hiring fee."),
    "sell_at_the_stall": ("SellType", 1, "", "shop_0", "Sell something at the market stall",
                          "Put goods on the mat in front of the stall and tap Sell."),
    "lift_yard_fog": ("OpenIslandCloudPatch", 1, "camp_cloud_1", "camp_cloud", "Lift the fog over the yard",
                      # The chapter opens at the Salty Dog, where the hire is made: the tip says how to get home.
                      f"Back in port, tap {fog_banner('camp_cloud_1')}, on the fog east of the jetty. Away from "
                      "Brinehold, tap Camp first."),
    # The yard pays an old cannon to break up beside the harpoon gun for the sloop's free ring. A mounted gun stays on
    # its ring when dragged: the words say where one is taken off, for a captain who mounted the cannon instead.
    "salvage_a_gun": ("CollectFromGridType", 1, "salvage_type_0", "salvage_building", "Break up a gun",
                      "Put the old cannon from the mailbox on the scrapyard's mat and tap \"Scrap it\". Keep the "
                      "harpoon gun: the raids ahead want two guns. A mounted gun comes off the deck under Crew, Guns."),
    "lift_shrine_fog": ("OpenIslandCloudPatch", 1, "camp_cloud_2", "camp_cloud", "Lift the fog over the shrine",
                        f"Tap {fog_banner('camp_cloud_2')}, on the fog past the wheelwright."),
    "raise_the_shrine": ("CompleteOrderObject", 1, "pierce_wonder_0", "pierce_wonder_0", "Rebuild the harpoon shrine",
                         "Tap the ruined shrine and bring it wood, rope and a little gold."),
    "buy_a_chest": ("BuyFromStoreObject", 1, "unlocked_chest_wooden", "icon_chest", "Buy a chest for gold",
                    "Tap Shop: the stall opens on its chests. Buy the wooden one."),
    "open_the_mailbox": ("OpenContextUIObject", 1, "mail_building_0", "icon_mail", "Check the mailbox",
                         "Tap the mailbox by the jetty. Goods you earn wait in it."),
}
# The tavern's island at sea, and the arrow on the water that leads there.
TAVERN_AT_SEA = "island_tavern"
TAVERN_ROUTE = f"drawPathInZoneTo?{TAVERN_AT_SEA}"
# The brine rot by the mailbox, which the hand shows as Marlow names it.
BRINE_ROT = "dead_land_object_0"
# Numbers go on from those of the opening in each thread.
FIRST_NUMBERS = {"Main": 10, "Three": 1}


def define(content):
    chapters(content, CHAPTERS, TASKS, FIRST_NUMBERS)
    chapter_intro(content, "chapter_camp_1",
                  "Brinehold! Under all that fog sits the best market on the sea. Well, it did.",
                  "You are a captain of some renown now. Tap the round sign on the fog and it will make way.",
                  finger="camp_cloud_0_UI")
    chapter_intro(content, "chapter_camp_2",
                  "That grey crust is brine rot. Morwenna's doing. It smells like a boot.",
                  "A bloom bud heals it, and yours came by mail. Tap the mailbox, then tap the bud: it flies to the rot.",
                  finger="mail_building_0", shows=BRINE_ROT)
    chapter_intro(content, "chapter_camp_3",
                  "The old wheelwright still turns, if somebody feeds it. Wood and rope make a wheel.",
                  "Wheels and other goods don't sit on the quay. They go in your Hold, safe from gulls.",
                  "Tap the wheelwright to see its order.", finger="T1_converter_0_lvl_0",
                  unlock="ui_enable_inventory_HUD", button="level_hud.inventory_button")
    # The pirates are hired in the next chapter, which opens once this one is collected: the words ask for no hire
    # yet, and on arrival the hand leads to the pay first, so that the hire is counted.
    chapter_intro(content, "chapter_camp_4",
                  "A port needs pirates, and pirates drink at the Salty Dog, on the palm isle east of the port. Tap Sail "
                  "and follow the arrow on the water!")
    # The chart names an island only once it has been visited, and east of the port lie two unnamed palm isles, with
    # the fog of the middle waters beyond them: a captain who steered east along the dotted line sailed past the tavern
    # into the fog. So at sea an arrow on the water leads to it, drawn on each sail until the ship has landed there,
    # and the chart's words say which "?" isle it is.
    content.add("tutorials_data", id="tavern_route", trigger="loadZone?zone_level_1_rev",
                prerequisite="start_chapter_camp_4")
    tutorial_step(content, "tavern_route", 0, "intro_next",
                  "The Salty Dog is where the arrow points. Steer along it and sail right up to the isle: we land by "
                  "ourselves, or tap Land once we're close.",
                  dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=[TAVERN_ROUTE],
                  exitActions=["tutorialEnded"])
    content.add("tutorials_data", id="tavern_on_the_chart", trigger="zoneMapPanelReady",
                prerequisite="start_chapter_camp_4")
    tutorial_step(content, "tavern_on_the_chart", 0, "intro_next",
                  "The Salty Dog is the lower \"?\" palm isle east of Brinehold. Its name goes on the chart once we've "
                  "landed there.", dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5,
                  awakeActions=[f"lookAtZoneMapIsland?{TAVERN_AT_SEA}"], exitActions=["tutorialEnded"])
    content.add("tutorials_data", id="complete_chapter_camp_4", trigger="complete_chapter_camp_4", persist=True)
    tutorial_step(content, "complete_chapter_camp_4", 0, "move_next",
                  "The Salty Dog! Tap Tasks and collect, and then we'll pick a pirate.", entryAnimLength=0,
                  awakeActions=["forceCompleteTutorial?tavern_route", "forceCompleteTutorial?tavern_on_the_chart",
                                "pointFinger?level_hud.open_chapter_panel"], preExitActions=["disablePointFinger"])
    tutorial_step(content, "complete_chapter_camp_4", 1, "completed_chapter_camp_4",
                  "Collect it, and the crew are yours to choose from.", entryAnimLength=0,
                  startActions=["pointFinger?quest_panel.firstQuestCollect"], preExitActions=["disablePointFinger"],
                  exitActions=["tutorialEnded"])
    chapter_intro(content, "chapter_camp_5",
                  "Pick a pirate who looks like they can lift things. Tap one to see what they ask.",
                  "The Roster keeps a face for every pirate you meet, hired or not. Handy for grudges.",
                  unlock="ui_enable_crew_collection_HUD", button="level_hud.crew_collection")
    chapter_intro(content, "chapter_camp_6",
                  "Back at Brinehold, under the fog east of the jetty, sit a sail workshop and a scrapyard. Both rusty, "
                  "both ours.",
                  f"Camp takes you home to Brinehold. There, tap {fog_banner('camp_cloud_1')} on the fog east of the "
                  "jetty, and let the yard see daylight.",
                  finger="camp_cloud_1_UI")
    # Those words are most often told at the Salty Dog, where the hire is made: back in port the hand shows the yard's
    # sign among the others on the fog, each time the port is loaded until a fog lifts there, or the next chapter
    # opens.
    content.add("tutorials_data", id="yard_fog_sign", trigger="loadIsland?camp_island_level",
                prerequisite="start_chapter_camp_6")
    tutorial_step(content, "yard_fog_sign", 0, "fog_lifted",
                  f"The yard is under {fog_banner('camp_cloud_1')}. Tap it and the fog makes way.",
                  awakeActions=["pointFinger?camp_cloud_1_UI"], preExitActions=["disablePointFinger"],
                  exitActions=["forceCompleteTutorial?yard_fog_sign", "tutorialEnded"])
    chapter_intro(content, "chapter_camp_7",
                  "The yard's pay came by gull: a harpoon gun for the sloop's free ring, and an old cannon, both "
                  "in the mailbox. The scrapyard turns guns into scrap and seastones.",
                  "Put the old cannon on the mat in front of the scrapyard and tap \"Scrap it\". Keep two guns "
                  "aboard for the raids. A mounted gun comes off the deck under Crew, Guns.",
                  finger="salvage_building", ends="yard_fog_sign")
    fog_then_building_intros(
        content, "camp_cloud_2", "pierce_wonder_0",
        ("chapter_camp_8", "Word of you gets about. The fog over the old shrine is thinning already.",
         "Tap the round sign on the fog and let's see what the harpooners left."),
        ("chapter_camp_9", "A shrine to the harpoon, in ruins. Rebuild it and it hands out figureheads, now and then.",
         "Tap the shrine to see what it wants."))
    chapter_intro(content, "chapter_tobias_1",
                  "Tobias, merchant, at your service. The gulls bring your pay to the mailbox. They do peck, but only "
                  "a little.", finger="mail_building_0")
    chapter_intro(content, "chapter_tobias_2",
                  # What the stall refuses has no price: open chests and crates.
                  "Goods and gear you don't need, I'll buy. Open chests and crates, I won't.",
                  "Put goods you can spare on the mat in front of my stall and tap Sell.", finger="shop_0")
    # The shop's stock for gold opens with this chapter; before it the shop sells only gold and gems.
    content.add("tutorials_data", id="start_chapter_tobias_3", trigger="start_chapter_tobias_3", persist=True)
    tutorial_step(content, "start_chapter_tobias_3", 0, "intro_next",
                  "My shop sells chests, goods and gold. Prices are fair. Fair to me, mostly.",
                  dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, dialogCustomImage="portrait_tobias",
                  exitActions=["callCommand?ui_enable_item_shop"])
    tutorial_step(content, "start_chapter_tobias_3", 1, "intro_next",
                  "Tap Shop and buy a wooden chest. It pays for itself. Probably.", dialog="TUT_INTERACTIVE_DIALOG",
                  maskAlpha=0.5, dialogCustomImage="portrait_tobias",
                  awakeActions=[PUT_TASKS_AWAY, "pointFinger?level_hud.item_shop"],
                  exitActions=["disablePointFinger", "tutorialEnded"])
