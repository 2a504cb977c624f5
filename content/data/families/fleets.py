"""Fleet invasions: the reward tiers by the fleet's summed pirate level, and the waves of each kind of invasion."""

from world import pairs

# The sum of the members' pirate levels from which each tier applies.
TIER_LEVELS = [0, 10, 25, 45, 70, 100, 140, 190, 250, 320]
# Per cent of the best possible score at which each chest is won, above the bystander's chest at 0.
THRESHOLDS = [("wood", 10), ("silver", 25), ("gold", 45), ("epic", 70), ("legendary", 100)]
# One kind of invasion for each specialty, fought over three waves.
KINDS = ["pierce", "blast", "impact"]
WAVES = 3


def define(content):
    for tier, level in enumerate(TIER_LEVELS, start=1):
        steps = {f"locked_chest_wood_nonparticipation_{tier}": 0}
        steps.update({f"unlocked_chest_{look}_invasion_{tier}": share for look, share in THRESHOLDS})
        strength = round(1 + 0.15 * (tier - 1), 2)
        content.add("fleet_invasion_data", id=f"fleet_invasion_tier_{tier}", totalPirateLevel=level,
                    weaponsDifficultyMultiplier=strength, armorsDifficultyMultiplier=strength,
                    hpDifficultyMultiplier=strength, reward=pairs(steps))
    for kind in KINDS:
        content.add("fleet_invasion_battle_data", id=f"fleet_invasion_{kind}",
                    skirmishList=[f"fleet_invasion_{kind}_wave_{wave}" for wave in range(WAVES)])
