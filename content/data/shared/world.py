"""The words and shorthands that the families of content/data/families/ share."""

RESOURCES = ["wood", "rope", "cloth", "iron", "wheat", "salt"]
# In the order of their numbers in equipment ids.
SPECIALTIES = ["pierce", "blast", "impact"]
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary"]

WHEEL = "T1_resource_0"
SAILCLOTH = "T1_resource_1"
STEEL = "T1_resource_2"
BISCUIT = "T2_resource_4"
SCRAP = "salvage_type_0"

LAND = ["grid", "premium_land"]
# Where loose things can lie. The deck is among them, which is how goods travel between islands.
ANYWHERE = [*LAND, "ship", "shop", "trade", "tavern"]

TWO_BY_TWO = [[-1, 1], [1, 1]]

MERGE_SOUND = "play_merge_sound"
# The pirate level at which each fog of the port lifts, by its number; the round sign on it shows that level.
FOG_LEVELS = range(3, 13)


def fog_banner(cloud_id):
    """How a task's tip names a fog: by the level on its round sign, which is the one thing that tells fogs apart."""
    return f"the round sign marked {FOG_LEVELS[int(cloud_id.rsplit('_', 1)[1])]}"


# A chapter opens as the last one is collected on the Tasks screen, and its first words wait until the player has put
# the screen away. Other words may be told over it, but a line that sends the player to the HUD, the island or the sea,
# and a finger that points there, must not leave the screen over the place: the step that says what to do puts the
# screen away first.
PUT_TASKS_AWAY = "closeGUIPanel?quest_panel"


def pairs(mapping):
    return [{"Key": key, "Value": value} for key, value in mapping.items()]


def span(low, high=None):
    return {"min": low, "max": low if high is None else high}


def point(x, y, z):
    return {"x": x, "y": y, "z": z}


def name_object(content, object_id, name, description):
    content.text(f"GridObjects/{object_id}", name)
    content.text(f"GridObjectsDescription/{object_id}", description)


def item(content, object_id, type_id, name, description, look=None, table="resource_grid_objects_data", **members):
    """A grid object that can be carried about. `look` names the object whose template and icon it borrows."""
    name_object(content, object_id, name, description)
    row = {
        "objectId": object_id,
        "typeId": type_id,
        "template": look or object_id,
        "icon": look or object_id,
        "positionOnTypeCells": ANYWHERE,
        "canDrag": True,
        "canSwap": True,
        "persistInLevel": True,
    }
    content.add(table, **row | members)


def building(content, object_id, type_id, name, description, **members):
    """A grid object that can be moved, but only on land."""
    item(content, object_id, type_id, name, description, **{"positionOnTypeCells": LAND, "canSwap": False} | members)


def fixture(content, object_id, type_id, name, description, **members):
    """A grid object that stays where it is."""
    building(content, object_id, type_id, name, description, canDrag=False, **members)


def timer(seconds, command_id):
    return {"timeout": span(seconds), "onTimeoutCommand": command_id}


def command(content, command_id, kind, output="", **members):
    """Adds the command and returns its id."""
    content.add("command_data", **{"id": command_id, "type": kind, "output": output, "count": 1} | members)
    return command_id


def replace_with(content, command_id, object_id, **members):
    """A command that puts the object in the place of the one that runs it."""
    return command(content, command_id, "SPAWN_ON_GRID", object_id, destroyTrigger=True, **members)


def merge_chain(content, object_ids):
    for lower, higher in zip(object_ids, object_ids[1:]):
        content.add("merge_combo_data", selected=lower, target=lower, output=higher, vfx="merge_fx",
                    mergeCompleteCommand=MERGE_SOUND, tutorialTrigger=f"merge_{higher}")


def loot(content, loot_id, always=None, one_of=None, also=(), **members):
    """A loot table: `always` maps objects to amounts, `one_of` tables to weights, and `also` lists more tables."""
    content.add("loot_data", lootId=loot_id, guaranteedObjectLoot=pairs(always or {}),
                chanceLootId=pairs(one_of or {}), guaranteedLootId=list(also), **members)
    return loot_id


def choice(content, loot_id, options):
    """A loot table that gives one of the options, each an (object, amount, weight)."""
    tables = {
        loot(content, f"{loot_id}_{object_id}", {object_id: amount}): weight for object_id, amount, weight in options
    }
    return loot(content, loot_id, one_of=tables)


def order(content, order_id, wanted, then, seconds=0, **members):
    """An order list that asks for order values by type and runs the command `then`. Returns its id."""
    row = {
        "id": order_id,
        "typeOrderList": pairs(wanted),
        "onOrderCompleteCommand": then,
        "completionTime": seconds,
        "requiresCompleteConfirmation": seconds > 0,
        "hcSpeedupCostMultiplier": 1,
        "hintMapping": pairs({type_id: f"hint_{type_id}" for type_id in wanted if type_id in RESOURCES}),
    }
    content.add("order_list_data", **row | members)
    return order_id


def huds(content, key, idle="", selected="", **members):
    """What floats over the objects of an id, a type or a template."""
    row = {"objectId": key, "idleHUD": idle, "selectedHUD": selected, "animateSelection": True}
    content.add("object_hud_data", **row | {"holdSelectHUD": "object_description_hud"} | members)


def plain_huds(content, key, idle=""):
    huds(content, key, idle, "object_description_hud")


def order_huds(content, key, idle="timed_order_list_hud", selected="order_list_expand_hud", **members):
    framing = {"centerCameraOnSelect": True, "cameraOffset": point(0, 0, 2)}
    huds(content, key, idle, selected, orderListDropHUD="order_list_drop_component_hud", **framing | members)


def chapters(content, chapter_rows, task_rows, first_numbers=None):
    """Adds a part of the story: each chapter with its one task, its reward and its words.

    Chapters are numbered within their thread, from `first_numbers[thread]` (1 unless given), in the order written."""
    for task_id, (kind, amount, target, icon, title, tooltip) in task_rows.items():
        content.add("tasks_data", id=task_id, taskType=kind, amount=amount, target=target, icon=icon,
                    title=content.text(f"Tasks/{task_id}", title),
                    tooltip=content.text(f"Tasks/{task_id}_tip", tooltip) if tooltip else "", animateOnUpdate=True)
    numbers = dict(first_numbers or {})
    for chapter_id, (thread, who, title, task, level, required, following, xp, rewards) in chapter_rows.items():
        number = numbers.get(thread, 1)
        numbers[thread] = number + 1
        content.add("chapters_data", id=chapter_id, number=number,
                    title=content.text(f"Chapters/{chapter_id}", title), tasks=[task], characterAssigned=who,
                    nextChapterIds=following, levelUnlock=level, requiredChapters=required,
                    lootId=loot(content, f"{chapter_id}_reward", rewards), experience=xp, threadType=thread)


def tutorial_step(content, tutorial_id, index, trigger, text, dialog="TUT_INFO_DIALOG", **members):
    content.text(f"Tutorial/{tutorial_id}{index}", text)
    # A step waits for its trigger only once it has faded in, and one that comes before is lost. Words put away by a
    # tap may fade in; words that wait for something done in the game come at once, since a player quick to do it,
    # such as the tap on a ship's check as it comes, would leave them waiting for what has already happened.
    entry = 0.3 if dialog == "TUT_INTERACTIVE_DIALOG" else 0
    row = {"id": tutorial_id, "index": index, "successTrigger": trigger, "dialogType": dialog,
           "entryAnimLength": entry, "exitAnimationLength": 0.2, "maskAnchor": "Center"}
    content.add("tutorial_steps_data", **(row | members))


def chapter_intro(content, chapter_id, *lines, finger="", unlock="", button="", ends="", shows=""):
    """Words told as a chapter opens. The last line says what to do, and so puts the Tasks screen away; it points at
    the place where its task is done, if `finger` names it.

    `unlock` names a command that switches a button of the HUD on as the first line is put away; the second line
    then points at that `button` (a "panel.view") while it says what the button is for. `ends` names words told on
    the way to this chapter, which its first line puts away for good. The first line points at `shows`, an object that it
    names, if given."""
    tutorial_id = f"start_{chapter_id}"
    content.add("tutorials_data", id=tutorial_id, trigger=tutorial_id, persist=True)
    speaker = speaker_portrait(content, chapter_id)
    for index, text in enumerate(lines):
        members = {"dialog": "TUT_INTERACTIVE_DIALOG", "maskAlpha": 0.5, "exitActions": []}
        if speaker:
            members["dialogCustomImage"] = speaker
        if unlock and index == 0:
            members["exitActions"] = [f"callCommand?{unlock}"]
        if button and index == 1:
            members["awakeActions"] = [PUT_TASKS_AWAY, f"pointFinger?{button}"]
            members["exitActions"] = ["disablePointFinger"]
        if index == len(lines) - 1:
            members["exitActions"] = [*members["exitActions"], "disablePointFinger", "tutorialEnded"]
            members["awakeActions"] = [PUT_TASKS_AWAY, f"pointFinger?{finger}"] if finger else [PUT_TASKS_AWAY]
        if shows and index == 0 and index < len(lines) - 1:
            members["awakeActions"] = [PUT_TASKS_AWAY, f"pointFinger?{shows}"]
            members["exitActions"] = [*members["exitActions"], "disablePointFinger"]
        if ends and index == 0:
            members["awakeActions"] = [f"forceCompleteTutorial?{ends}", *members.get("awakeActions", [])]
        if not members["exitActions"]:
            del members["exitActions"]
        tutorial_step(content, tutorial_id, index, "intro_next", text, **members)


def speaker_portrait(content, chapter_id):
    """The portrait that the words of a chapter show in place of Marlow's, when the chapter is another's; empty for
    his own. The chapter must have been added before its words."""
    for row in content.rows["chapters_data"]:
        if row["id"] == chapter_id:
            who = row["characterAssigned"]
            return "" if who == "Marlow" else f"portrait_{who.lower()}"
    raise ValueError(f"{chapter_id} has words but no chapter")


def fog_then_building_intros(content, fog, building, lifting, rebuilding):
    """The words that open two chapters in port, one after the other: the first lifts a fog by the banner on it, the
    second rebuilds the building that stood under it. Each ends pointing at where its task is done.

    `lifting` and `rebuilding` are each a chapter id followed by its lines."""
    lifting_id, *lifting_lines = lifting
    rebuilding_id, *rebuilding_lines = rebuilding
    chapter_intro(content, lifting_id, *lifting_lines, finger=f"{fog}_UI")
    chapter_intro(content, rebuilding_id, *rebuilding_lines, finger=building)
