"""The opening tutorial and the first chapters of the story, with their tasks, rewards and words."""

from world import command, loot

# id: (thread, portrait, title, task id, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    "chapter_A": ("Main", "Marlow", "Off the Rock", "fill_raft", 0, [], ["chapter_B"], 10,
                  {"sc": 50, "hc": 5, "wood_2": 1}),
    "chapter_B": ("Main", "Marlow", "Bigger Logs", "merge_planks", 0, ["chapter_A"],
                  ["chapter_C", "chapter_wren_1"], 15, {"sc": 40, "wood_3": 1}),
    "chapter_C": ("Main", "Marlow", "Out to Sea", "sail_out", 2, ["chapter_B"], [], 25, {"sc": 80, "hc": 5}),
    "chapter_wren_1": ("One", "Wren", "A Proper Hull", "build_sloop", 0, ["chapter_B"], [], 30, {"sc": 60}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "fill_raft": ("ReachShipLevel", 1, "", "icon_ship", "Feed wood to your raft",
                  "Drag logs onto the raft until its order is filled."),
    "merge_planks": ("MergeObject", 1, "wood_2", "wood_2", "Merge two bundles of logs",
                     "Tap the chest on the beach for more logs."),
    "sail_out": ("SailDistance", 20, "", "icon_map", "Sail the Shallows", ""),
    "build_sloop": ("ReachShipLevel", 2, "", "icon_ship", "Build the sloop", "Wren needs logs and rope for it."),
}
FIRST_CHAPTER_COMMAND = "start_chapter_A"


def define(content):
    define_chapters(content)
    define_opening(content)


def define_chapters(content):
    for task_id, (kind, amount, target, icon, title, tooltip) in TASKS.items():
        content.add("tasks_data", id=task_id, taskType=kind, amount=amount, target=target, icon=icon,
                    title=content.text(f"Tasks/{task_id}", title),
                    tooltip=content.text(f"Tasks/{task_id}_tip", tooltip) if tooltip else "", animateOnUpdate=True)
    for chapter_id, (thread, who, title, task, level, required, following, xp, rewards) in CHAPTERS.items():
        content.add("chapters_data", id=chapter_id, number=len(required) + 1,
                    title=content.text(f"Chapters/{chapter_id}", title), tasks=[task], characterAssigned=who,
                    nextChapterIds=following, levelUnlock=level, requiredChapters=required,
                    lootId=loot(content, f"{chapter_id}_reward", rewards), experience=xp, threadType=thread)
    command(content, FIRST_CHAPTER_COMMAND, "INITIALISE_CHAPTER", "chapter_A,Main")


def step(content, tutorial_id, index, trigger, text, dialog="TUT_INFO_DIALOG", **members):
    content.text(f"Tutorial/{tutorial_id}{index}", text)
    row = {"id": tutorial_id, "index": index, "successTrigger": trigger, "dialogType": dialog,
           "entryAnimLength": 0.3, "exitAnimationLength": 0.2, "maskAnchor": "Center"}
    content.add("tutorial_steps_data", **(row | members))


def define_opening(content):
    # Told after the story: merge, feed the raft. Filling the raft's order completes the first chapter, which hands
    # over to the next tutorial, so this one cannot wait for ever on a merge that the player has already made.
    # Pip keeps his tips to himself until Marlow has finished: both parts of the opening silence him, in case a restart
    # begins with the second, and only its last words let him speak.
    content.add("tutorials_data", id="merge_and_order", trigger="complete_story_intro", persist=True)
    step(content, "merge_and_order", 0, "intro_next",
         "Ahoy, castaway! Marlow's the name. Let's get you off this rock before the tide does.",
         dialog="TUT_INTERACTIVE_DIALOG", maskAlpha=0.5, awakeActions=["disableHints"],
         exitActions=[f"callCommand?{FIRST_CHAPTER_COMMAND}"])
    step(content, "merge_and_order", 1, "merge_wood_1", "Drag a log onto its twin. Two of a kind make one better.",
         awakeActions=["slideFinger?wood_0-wood_0"], preExitActions=["disableSlideFinger"])
    step(content, "merge_and_order", 2, "order_upgrade_complete",
         "Your raft is hungry for wood. Drag logs onto it until it is fed.",
         awakeActions=["pointFinger?ship_0"], preExitActions=["disablePointFinger"])

    content.add("tutorials_data", id="collect_chapter_A", trigger="complete_chapter_A", persist=True)
    # The save at once keeps the opening from being told again: its record was only staged when this one began.
    # Triggers that come before a step waits are lost, so these steps wait at once.
    step(content, "collect_chapter_A", 0, "move_next", "She floats! Tap Tasks to collect your pay.",
         entryAnimLength=0, exitAnimationLength=0,
         awakeActions=["disableHints", "disablePointFinger", "disableSlideFinger", "forceSaveGame",
                       "pointFinger?level_hud.open_chapter_panel"],
         preExitActions=["disablePointFinger"])
    step(content, "collect_chapter_A", 1, "completed_chapter_A",
         "Collect it! Coins and gems come at once. Goods come by mail.", entryAnimLength=0,
         startActions=["pointFinger?quest_panel.firstQuestCollect"], preExitActions=["disablePointFinger"])
    step(content, "collect_chapter_A", 2, "outro_next",
         "Your letter waits in Brinehold's mailbox. Now, a captain needs a crew. Let's find you one!",
         dialog="TUT_INTERACTIVE_DIALOG", exitActions=["enableHints", "tutorialEnded"])
