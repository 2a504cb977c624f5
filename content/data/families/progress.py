"""What grows with the player: pirate levels, the trade fleet's orders and the leagues."""

from world import loot, pairs

# The experience that leaves each level behind. The last level is never left; its figure only fills the bar.
# From level 7 on the steps grow slowly, so that a level takes minutes of fighting and chapters rather than an hour.
LEVEL_UP_XP = [20, 30, 60, 100, 140, 180, 230, 250, 280, 310, 340, 370, 740, 860, 1000, 1000]
# By its id: the tip, the pirate level from which it is shown, and the last level that shows it (None: every level from
# then on). A tip whose id is an object's id or type is about such objects, and Pip gives it only where one stands. The
# merge tip is for the first minutes only: a captain who has made a level has merged.
HINTS = {
    "merging": ("Drag one thing onto its twin to merge them.", 0, 0),
    "chest": ("Tap a chest to open it. Whatever falls out is yours to merge.", 1, None),
    "wood_raw": ("Tap a palm and a worker will chop it for you.", 2, None),
    "wood_raw_0": ("Young palms merge too. Bigger palms give more wood.", 3, None),
    "deck_cargo": ("Whatever lies on your deck sails with you.", 4, None),
    # Told only where a piece of armour stands, on the island or the deck: a captain without any has no use for it.
    "armor": ("Armour is twice as good against its own kind of weapon.", 5, None),
    "depot": ("Crew posted at a depot ship the island's harvest home.", 7, None),
}
# By resource: the least amount asked for, the gold paid per unit and the pirate level from which it is asked.
TRADE = {"wood": (12, 5, 7), "rope": (10, 5, 7), "cloth": (8, 7, 7), "iron": (8, 7, 7), "wheat": (6, 9, 9),
         "salt": (6, 9, 11)}
LEAGUES = ["Bronze", "Silver", "Gold", "Platinum"]
DIVISIONS = ["V", "IV", "III", "II", "I"]
TROPHIES_PER_DIVISION = 50


def define(content):
    define_pirate_levels(content)
    define_trade(content)
    define_leagues(content)


def define_pirate_levels(content):
    for hint_id, (hint, _, _) in HINTS.items():
        content.text(f"Hint/{hint_id}", hint)
    for level, xp in enumerate(LEVEL_UP_XP):
        hints = [hint_id for hint_id, (_, first_level, last_level) in HINTS.items()
                 if first_level <= level and (last_level is None or level <= last_level)]
        content.add("pirate_level_data", pirateLevel=level, levelUpXp=xp, hints=hints[-2:],
                    enemyDamageScale=round(1 + 0.12 * level, 2), enemyHPScale=round(1 + 0.25 * level, 2),
                    enemyResistScale=round(1 + 0.05 * level, 2), amountMatchmakingOpponents=3,
                    baseGroupSpawnerTime=45 + 3 * level)


def define_trade(content):
    for resource, (amount, gold, level) in TRADE.items():
        content.add("trade_fleet_order_data", id=f"trade_{resource}", weight=10, pirateLevel=level,
                    typeOrderList=pairs({resource: amount}), scRewardPerAmount=pairs({resource: gold}))
    content.add("trade_fleet_order_data", id="trade_pearls", weight=4, pirateLevel=8,
                objectOrderList=pairs({"treasury_1": 1}), scRewardPerAmount=pairs({"treasury_1": 80}))
    cargo = loot(content, "trade_fleet_cargo", {"hc": 3, "depot_plans_0": 1, "xp_scroll_1": 2},
                 also=["any_gunpowder_2", "any_seastone_1"])
    for level, multiplier in {0: 1, 11: 2}.items():
        content.add("trade_fleet_loot_data", id=cargo, pirateLevel=level, multiplier=multiplier)


def define_leagues(content):
    def division(league, grade, division_id, name, first, last):
        content.add("pvp_league_data", LeagueId=f"{league}League", SubLeagueId=division_id, MinTrophies=first,
                    MaxTrophies=last, RewardId=f"unlocked_league_chest_{grade}",
                    LeagueIcon=f"ui_icon_league_{league.lower()}")
        content.text(f"General/{division_id}", name)

    trophies = 0
    for grade, league in enumerate(LEAGUES):
        content.text(f"General/{league}League", f"{league} League")
        for number, numeral in enumerate(DIVISIONS):
            division(league, grade, f"{league}League{number}", f"{league} {numeral}", trophies,
                     trophies + TROPHIES_PER_DIVISION - 1)
            trophies += TROPHIES_PER_DIVISION
    division("Diamond", len(LEAGUES), "DiamondLeague", "Diamond League", trophies, 0)
