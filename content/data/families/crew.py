"""The pirates who can be hired, their skills, and how they grow."""

from world import SPECIALTIES, huds, name_object, pairs

# The pirate's stars, name, skill pools and the things that they merge unasked.
PIRATES = {
    "harvester_w_1": (1, "Woodcutter", ["hardy"], []),
    "harvester_r_1": (1, "Reaper", ["fierce"], []),
    "carpenter_2": (2, "Carpenter", ["hardy"], ["wood_0", "wood_1", "rope_0", "rope_1"]),
    "gunner_2": (2, "Gunner", ["fierce", "fierce"], []),
    "navigator_3": (3, "Navigator", ["crafty", "hardy"], ["cloth_0", "cloth_1", "iron_0", "iron_1"]),
    "quartermaster_4": (4, "Quartermaster", ["hardy", "crafty", "fierce"], ["sc_0", "sc_1", "wheat_0", "salt_0"]),
    "first_mate_5": (5, "First Mate", ["fierce", "hardy", "crafty"], []),
}
# Found on an island, this one joins without being hired.
VOLUNTEER = "harvester_w_1"
PRICES = {1: ("Soft", 60), 2: ("Soft", 200), 3: ("Soft", 600), 4: ("Hard", 60), 5: ("Hard", 150)}
# Each pool's skills: the type and its boost as a fraction.
POOLS = {
    "fierce": {"Damage": 0.05, "Reload": 0.03, **{f"{specialty.title()}Damage": 0.1 for specialty in SPECIALTIES}},
    "hardy": {"Hp": 0.08, "Resist": 0.08, **{f"{specialty.title()}Resist": 0.15 for specialty in SPECIALTIES}},
    "crafty": {"MovementSpeed": 0.05, "LifeSteal": 0.03},
}
# The points of the crew on board at which each tier is left behind.
TIER_THRESHOLDS = [3, 6, 10, 15, 22, 30]


def define(content):
    for kind, pirate in PIRATES.items():
        define_pirate(content, kind, *pirate)
    huds(content, "crew", "crew_member_hud", "crew_hud", holdSelectHUD="", animateSelection=False)
    for pool, skills in POOLS.items():
        for skill, boost in skills.items():
            content.add("crew_skill_data", id=skill, type=skill, value=boost, isPercentage=True)
        content.add("crew_skill_pool_data", id=pool, skills=pairs(dict.fromkeys(skills, 1)))
    for stars in PRICES:
        define_fusion(content, stars)
    for tier, threshold in enumerate(TIER_THRESHOLDS):
        content.add("crew_xp_tier_data", tier=tier, tierUpThreshold=threshold, battleXP=3 + 2 * tier)
    for stars, weight in {1: 5, 2: 4, 3: 1}.items():
        content.add("crew_members_gotcha_data", id=f"castaway_{stars}", tag="castaway", weight=weight, maxShipLevel=-1,
                    crewMemberChance=[f"crew_member_{kind}" for kind, pirate in PIRATES.items() if pirate[0] == stars])


def define_pirate(content, kind, stars, name, pools, mergeables):
    object_id = f"crew_member_{kind}"
    currency, cost = PRICES[stars]
    content.add("crew_members_data", objectId=object_id, typeId="crew", template="template_crew_member", icon=object_id,
                starLevel=stars, tierId=f"crew_tier_{stars}", tierPoints=stars, skills=pools, canHarvest=True,
                harvestTime=round(1.7 - 0.2 * stars, 1), moveSpeed=2.5 + 0.25 * stars, mergeables=mergeables,
                mergeablesIcon=mergeables[0] if mergeables else "", currencyType=currency, hiringCost=cost,
                hireRewardXp=10 * stars, startState="IdleHired" if kind == VOLUNTEER else "IdleNotHired",
                harvestTargetVFX="harvest_target_fx", harvestVFX="harvest_fx")
    name_object(content, object_id, name, "Works on land and lends a hand at sea.")


def define_fusion(content, stars):
    content.add("crew_fusion_data", objectId=f"crew_fusion_{stars}", starLevel=stars, maxFusionLevel=2 + stars,
                baseStarsRequired=stars, extraStarsPerLevel=[1, 2, 3, 4], crewMovementSpeed=0.2, harvestTime=-0.05,
                bonusTypeDamage=0.03, bonusTypeResist=0.04, bonusHpFlat=10, bonusHpPercent=0.02, lifeSteal=0.01,
                shipMovementSpeed=0.01, bonusGlobalDamage=0.02, bonusGlobalResist=0.02, bonusReloadTime=0.01)
