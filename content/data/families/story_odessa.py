"""Odessa after the invasions: the merchant convoys, the strongholds of the western and southern waters, the tribes'
forts and the two shrines under the port's later fogs. Coral's tent, beside Barnaby's ovens, follows the bakery."""

from world import chapter_intro, chapters, fog_banner, fog_then_building_intros

# The anvil shrine stands under this fog in the middle of the port, the volcano shrine under the next.
ANVIL_FOG = "camp_cloud_6"
VOLCANO_FOG = "camp_cloud_7"

# id: (thread, portrait, title, task, level, required chapters, next chapters, experience, rewards)
CHAPTERS = {
    # The merchant's pier opens with Marlow's chapter of that name.
    "chapter_odessa_7": ("Two", "Odessa", "Safe Passage", "load_the_merchant_ships", 7,
                         ["chapter_odessa_6", "chapter_late_2"], ["chapter_odessa_8"], 40,
                         {"sc": 120, "gunpowder_blast_1": 2}),
    # The western waters open with Marlow's chapter of that name.
    "chapter_odessa_8": ("Two", "Odessa", "Powder Keep", "storm_powder_keep", 8, ["chapter_odessa_7", "chapter_late_4"],
                         ["chapter_odessa_9"], 60, {"sc": 150, "hc": 5, "repair_kit_1": 1}),
    "chapter_odessa_9": ("Two", "Odessa", "Flags of the Tribes", "free_a_tribes_island", 8, ["chapter_odessa_8"],
                         ["chapter_odessa_10"], 60, {"sc": 150, "repair_kit_1": 1}),
    "chapter_odessa_10": ("Two", "Odessa", "The Anvil Shrine", "lift_the_anvil_fog", 9, ["chapter_odessa_9"],
                          ["chapter_odessa_11"], 30, {"sc": 100, "wood_3": 1}),
    "chapter_odessa_11": ("Two", "Odessa", "Iron Blessings", "raise_the_anvil_shrine", 9, ["chapter_odessa_10"],
                          ["chapter_odessa_12"], 60, {"sc": 150, "rope_3": 1}),
    "chapter_odessa_12": ("Two", "Odessa", "The Volcano Shrine", "lift_the_volcano_fog", 10, ["chapter_odessa_11"],
                          ["chapter_odessa_13"], 30, {"sc": 100, "wood_3": 1}),
    "chapter_odessa_13": ("Two", "Odessa", "Fire and Powder", "raise_the_volcano_shrine", 10, ["chapter_odessa_12"],
                          ["chapter_odessa_14"], 60, {"sc": 150, "rope_3": 1}),
    # The southern shoals open with Marlow's chapter of that name.
    "chapter_odessa_14": ("Two", "Odessa", "Iron Bastion", "storm_iron_bastion", 10,
                          ["chapter_odessa_13", "chapter_late_8"], [], 100, {"sc": 250, "hc": 10}),
    # Coral's tent comes out of the fog with the bakery.
    "chapter_coral_1": ("Three", "Coral", "Coral's Tent", "buy_from_coral", 8, ["chapter_tobias_43"], [], 40,
                        {"sc": 150, "xp_scroll_1": 1}),
}
# id: (type, amount, target, icon, title, tooltip)
TASKS = {
    "load_the_merchant_ships": ("CompleteOrderObject", 1, "trade_fleet_0", "trade_fleet_0", "Load the merchant ships",
                                "Tap the merchant's pier, fill every hold, and collect the crate when they sail."),
    "storm_powder_keep": ("DefeatStronghold", 1, "zone_stronghold_type_blast", "icon_skull", "Storm Powder Keep",
                          "The keep stands in the far west of the western waters. Sail alongside and attack."),
    "free_a_tribes_island": ("WinFort", 1, "", "icon_tribe_pierce", "Free an island from a tribe",
                             "When a convoy takes an island, sail alongside it and storm the fort."),
    "lift_the_anvil_fog": ("OpenIslandCloudPatch", 1, ANVIL_FOG, "camp_cloud", "Lift the fog over the anvil shrine",
                           f"Back in port, tap {fog_banner(ANVIL_FOG)}, on the fog by the training hall."),
    "raise_the_anvil_shrine": ("CompleteOrderObject", 1, "impact_wonder_0", "impact_wonder_0",
                               "Rebuild the anvil shrine", "Tap the ruined shrine and bring it wood and rope."),
    "lift_the_volcano_fog": ("OpenIslandCloudPatch", 1, VOLCANO_FOG, "camp_cloud",
                             "Lift the fog over the volcano shrine", f"Back in port, tap {fog_banner(VOLCANO_FOG)}, by the bakery."),
    "raise_the_volcano_shrine": ("CompleteOrderObject", 1, "blast_wonder_0", "blast_wonder_0",
                                 "Rebuild the volcano shrine", "Tap the ruined shrine and bring it wood and rope."),
    "storm_iron_bastion": ("DefeatStronghold", 1, "zone_stronghold_type_impact", "icon_skull", "Storm Iron Bastion",
                           "The bastion chains the southern shoals, west of Saltguard Mountain. Attack from alongside."),
    # Buying from Coral counts for no task, so her chapter asks for a look at her shelves. Saves name the task by its
    # first id.
    "buy_from_coral": ("OpenPanel", 1, "black_market_panel", "black_market_0", "Look over Coral's wares",
                       "Tap the smuggler's tent by the bakery and see what is on her shelves."),
}
# Numbers go on from those of Odessa's battles and Barnaby's ovens.
FIRST_NUMBERS = {"Two": 7, "Three": 7}


def define(content):
    chapters(content, CHAPTERS, TASKS, FIRST_NUMBERS)
    chapter_intro(content, "chapter_odessa_7",
                  "Tobias's ships are back, and every raider on the sea has noticed. I'll ride along with them.",
                  "Fill their holds at the merchant's pier. A full convoy sails; an empty one just bobs.",
                  finger="trade_fleet_0")
    chapter_intro(content, "chapter_odessa_8",
                  "Isolde's Powder Kegs have built a keep in the western waters. It is mostly gunpowder and pride.",
                  "Sail alongside Powder Keep and attack. Don't stand too close to anything that fizzes.")
    chapter_intro(content, "chapter_odessa_9",
                  "Grimsby, Isolde and Fennick have all put to sea. Their convoys take islands and build forts on them.",
                  "When a tribe's flag flies over an island, sail alongside and storm its fort. Then it's ours again.")
    fog_then_building_intros(
        content, ANVIL_FOG, "impact_wonder_0",
        ("chapter_odessa_10",
         "There's a shrine under the fog in the middle of the port. Fennick's folk prayed to anvils there.",
         "Tap the round sign on the fog. Your renown lifts it; I just point."),
        ("chapter_odessa_11",
         "A mended shrine hands out figureheads and seastones. Iron ones, from this one. Heavy, but lucky.",
         "Tap the ruin and bring what it asks. Then wait for its blessing."))
    fog_then_building_intros(
        content, VOLCANO_FOG, "blast_wonder_0",
        ("chapter_odessa_12",
         "One more shrine, under the fog by the bakery. Isolde's lot built it round a small volcano.",
         "Tap the round sign on the fog. Mind your eyebrows."),
        ("chapter_odessa_13",
         "The volcano shrine gives powder figureheads and red seastones. Hot to the touch.",
         "Tap the ruin and bring what it asks."))
    chapter_intro(content, "chapter_odessa_14",
                  "Fennick's Ironjaws have chained the southern shoals to a bastion. Nobody chains my sea.",
                  "Sail alongside Iron Bastion and batter it down. Bring spare planks; they bite.")
    chapter_intro(content, "chapter_coral_1",
                  "Coral. I sell what other people would rather you didn't buy. Nothing illegal. Mostly.",
                  "Tap my tent and look over my shelves. A captain with a reputation sees the better ones.",
                  finger="black_market_0")
