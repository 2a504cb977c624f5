"""The members that pair a kind of thing with its icon, colour, name or object."""

from world import RARITIES, RESOURCES, SCRAP, SPECIALTIES, pairs, point

RARITY_COLORS = ["#B8C0C8", "#6CC644", "#3FA0EE", "#B040D8", "#F2A922"]
# By skill: the end of its term, its icon, and the most that all such skills together can add.
SKILLS = {
    "Damage": ("Damage", "icon_swords", 1),
    "Resist": ("Resit", "icon_shield", 1),
    "Reload": ("Reload", "icon_clock", 0.5),
    "Hp": ("Hp", "icon_heart", 1),
    "LifeSteal": ("LifeSteal", "icon_skull", 0.3),
    "MovementSpeed": ("MovementSpeed", "icon_ship", 0.5),
    **{f"{name.title()}Damage": (f"{name.title()}Damage", f"icon_{name}", 1.5) for name in SPECIALTIES},
    # A crew's share on a specialty's resistance strengthens the armour of that specialty, and nothing without it.
    **{f"{name.title()}Resist": (f"{name.title()}Armour", f"icon_{name}_resist", 1.5) for name in SPECIALTIES},
}
# A gun slot is shown by a gun, as the text names one: the sword stood for battles and damage.
SHIP_STATS = {
    "Hp": ("Hp", "icon_heart"),
    "Slot": ("GridSlot", "icon_chest"),
    "EquipmentSlot": ("EquipmentSlot", "weapon_0_rarity_0"),
    "CrewSlot": ("CrewSlot", "icon_pirate"),
    "Speed": ("ShipSpeed", "icon_ship"),
    "Figurehead": ("FigureheadSlot", "icon_anchor"),
}
SALVAGE = [SCRAP, *(f"{good}_{name}" for good in ("gunpowder", "seastone") for name in SPECIALTIES)]


def by_island_type(pattern):
    return pairs({resource.title(): pattern.format(resource) for resource in RESOURCES})


def specialty_icons(pattern):
    return [{"speciality": name.title(), "iconPath": pattern.format(name)} for name in SPECIALTIES]


def members():
    return {
        "rarityColor": pairs(dict(zip(RARITIES, RARITY_COLORS)) | {"Standard": "#FFF6DF"}),
        "commonColor": point(0.37, 0.77, 0.96),
        "premiumColor": point(0.69, 0.25, 0.85),
        "softCurrencyRewardImage": "icon_coin",
        "hardCurrencyRewardImage": "icon_gem",
        "reputationRewardImage": "ui_icon_reputation",
        "itemTypeDefaultIconSprite": "icon_chest",
        "resourceNodeMapping": [],
        "islandTypeResourceNodeMapping": by_island_type("{}"),
        "islandTypeRawResourceNodeMapping": by_island_type("{}_raw"),
        "islandTypeRawHarvestedResourceNodeMapping": by_island_type("{}_raw_harvested"),
        "disabledResourceMapping": pairs(
            {f"{resource}_raw_harvested_disabled_1": f"{resource}_raw_harvested_wild" for resource in RESOURCES}),
        "crewSkillSettings": [{"type": skill, "name": f"General/Boost{term}", "icon": icon, "percentageCap": cap}
                              for skill, (term, icon, cap) in SKILLS.items()],
        "crewTierIconMapping": pairs({f"crew_tier_{stars}": "icon_pirate" for stars in range(1, 6)}),
        "shipUpgradeStatsSettings": [{"type": stat, "name": f"General/{term}", "icon": icon}
                                     for stat, (term, icon) in SHIP_STATS.items()],
        "shipPartKeyMapping": pairs({"sails": "ShipPartSails", "bowsprit": "ShipPartBowsprit", "back": "ShipPartBack"}),
        "shipPartIconMapping": pairs({"sails": "icon_ship", "bowsprit": "icon_heart", "back": "icon_pirate"}),
        "shipPartImageMapping": pairs({part: f"ship_part_{part}" for part in ("sails", "bowsprit", "back")}),
        "equipmentSettings": [{"type": "Weapon", "specialities": specialty_icons("icon_{}")},
                              {"type": "Armor", "specialities": specialty_icons("icon_{}_resist")}],
        "figureheadTypeIconMapping": pairs({name.title(): f"icon_{name}" for name in SPECIALTIES}),
        "figureheadLevelRarityMapping": pairs(dict(enumerate(RARITIES, start=1))),
        "salvageRewardIconMapping": pairs({type_id: f"{type_id}_type" for type_id in SALVAGE}),
    }
