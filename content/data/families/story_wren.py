"""Wren's yard and Tobias's visitors: the sail workshop, the training hall, the pedlars and the bigger ships.

Wren's chapters slot into her thread between those of the sea: the cutter's sails, then the workshop, the figurehead,
the training hall and the furnace, after which each bigger hull is a chapter of its own."""

from world import chapter_intro, chapters

SAIL_WORKSHOP = "T1_converter_1_lvl_0"
TRAINING_HALL = "crew_fusion_building_0"

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    "chapter_wren_11": ("One", "Wren", "Canvas by the Yard", "weave_sailcloth", 4, ["chapter_wren_21"],
                        ["chapter_wren_22"], 20, {"sc": 60, "crew_tier_1": 2}),
    "chapter_wren_10": ("One", "Wren", "Old Hands, New Tricks", "visit_the_training_hall", 5, ["chapter_wren_22"],
                        ["chapter_wren_23"], 20, {"sc": 80, "xp_scroll_0": 1}),
    "chapter_wren_24": ("One", "Wren", "The Brig", "build_the_brig", 7, ["chapter_wren_23"], ["chapter_wren_25"],
                        40, {"sc": 150, "cloth_2": 1}),
    "chapter_wren_25": ("One", "Wren", "The Frigate", "build_the_frigate", 9, ["chapter_wren_24"],
                        ["chapter_wren_26"], 60, {"sc": 250, "iron_2": 1}),
    "chapter_wren_26": ("One", "Wren", "The Galleon", "build_the_galleon", 12, ["chapter_wren_25"], [], 100,
                        {"sc": 400, "hc": 10}),
    "chapter_tobias_4": ("Three", "Tobias", "Pedlars", "trade_with_a_pedlar", 5, ["chapter_tobias_3"],
                         ["chapter_tobias_40"], 15, {"sc": 60, "treasury_1": 1}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "weave_sailcloth": ("CompleteOrderObject", 1, SAIL_WORKSHOP, SAIL_WORKSHOP, "Fill the sail workshop's order",
                        "Tap the sail workshop in the yard and bring it cloth and rope."),
    "visit_the_training_hall": ("OpenContextUIObject", 1, TRAINING_HALL, TRAINING_HALL, "Look in at the training hall",
                                "Tap the training hall by the market. Spare hands ashore train the crew there."),
    "build_the_brig": ("ReachShipLevel", 4, "", "icon_ship", "Build the brig",
                       "Tap your ship in port. The brig wants wood, cloth, wheels and sailcloth."),
    "build_the_frigate": ("ReachShipLevel", 5, "", "icon_ship", "Build the frigate",
                          "Tap your ship in port. The frigate wants wood, iron, sailcloth and steel."),
    "build_the_galleon": ("ReachShipLevel", 6, "", "icon_ship", "Build the galleon",
                          "Tap your ship in port. The galleon wants wood, rope, steel and ship's biscuit."),
    "trade_with_a_pedlar": ("CompleteOrderType", 1, "dynamic_trader", "dynamic_trader_0", "Trade with a pedlar",
                            "Pedlars call at the west end of the port. Tap one and bring what it asks for."),
}
# The workshop and the training hall come between the cutter's chapters; the bigger hulls follow the furnace.
FIRST_NUMBERS = {"One": 12, "Three": 4}


def define(content):
    chapters(content, CHAPTERS, TASKS, FIRST_NUMBERS)
    chapter_intro(content, "chapter_wren_11",
                  "The sail workshop in the yard turns cloth and rope into sailcloth. The brig will want bolts of it.",
                  "Tap the workshop and feed it.", finger=SAIL_WORKSHOP)
    chapter_intro(content, "chapter_wren_10",
                  "The training hall is open. A spare hand retires there and teaches a shipmate all they know.",
                  "Pick a pirate to train, then hands from ashore to teach them. The teachers retire with a pension.",
                  finger=TRAINING_HALL)
    chapter_intro(content, "chapter_wren_24",
                  "A brig! Two masts, four guns, and room for a proper crew. I've been sketching her for weeks.",
                  "Tap your ship in port. She wants sailcloth from the workshop and wheels from the wheelwright.")
    chapter_intro(content, "chapter_wren_25",
                  "Time for a frigate. Five guns, steel ribs, and a captain's cabin with a window.",
                  "Tap your ship. Steel comes from the furnace, sailcloth from the workshop.")
    chapter_intro(content, "chapter_wren_26",
                  "The galleon. The biggest hull I've ever drawn. The Pale Lady won't know what hit her.",
                  "Tap your ship. She eats steel and ship's biscuit, and plenty of both.")
    chapter_intro(content, "chapter_tobias_4",
                  "Pedlars have heard about the port. They call at the west end, short of stock and long of patience.",
                  "Bring one what it asks for and it leaves a crate of thanks behind.")
