"""Tobias's stall in Brinehold: the shop's tabs, what may fill each of their slots, and the offers for real money."""

from world import RARITIES, RESOURCES, pairs

GOLD, GEMS = "Soft", "Hard"
HOUR = 3600

# id: (icon, title, kind, refresh seconds, refresh gems, slots, shown at sea)
TABS = {
    "landing": ("icon_star", "Offers", {"isLanding": True}, 0, 0, 3, False),
    "chests": ("icon_chest", "Chests", {}, 4 * HOUR, 10, 4, False),
    "resources": ("wood_3", "Goods", {}, HOUR, 5, 4, False),
    "crew": ("icon_pirate", "Crew", {}, 6 * HOUR, 10, 3, False),
    "equipment": ("icon_swords", "Guns", {}, 6 * HOUR, 10, 3, False),
    "gold": ("icon_coin", "Gold", {"isSCTab": True}, 0, 0, 3, True),
    "gems": ("icon_gem", "Gems", {"isPremium": True, "isHCTab": True}, 0, 0, 0, True),
}

# The names of the gold packs, by the coins that they look like.
GOLD_PACKS = {"sc_1": "Handful of Gold", "sc_2": "Purse of Gold", "sc_3": "Pot of Gold"}

# Real-money offers: object id, product id, kind, tab, gems, image, dollars, title, description, granted object.
PREMIUM = [
    ("hc_pack_0", "brinehold.gems.pouch", "HardCurrency", "gems", 60, "gem_0", 0.99, "Pouch of Gems",
     "A few gems for a few waits.", ""),
    ("hc_pack_1", "brinehold.gems.chest", "HardCurrency", "gems", 330, "gem_1", 4.99, "Chest of Gems",
     "Enough to open a jewelled chest or two.", ""),
    ("hc_pack_2", "brinehold.gems.hoard", "HardCurrency", "gems", 700, "gem_2", 9.99, "Hoard of Gems",
     "A captain's fortune.", ""),
    ("hc_pack_3", "brinehold.gems.vault", "HardCurrency", "gems", 1500, "gem_2", 19.99, "Vault of Gems",
     "The whole of Morwenna's treasury, more or less.", ""),
    ("premium_chest_offer", "brinehold.chest.hoard", "Item", "landing", 0, "chest_premium", 2.99,
     "Jewelled Hoard", "A hoard that opens at once.", "unlocked_chest_premium_2"),
    ("starterpacksmall", "brinehold.starter.small", "StarterPack", "", 100, "chest_premium", 1.99,
     "Small Starter Pack", "Gems and a chest for a rising captain.", "starter_pack_chest_small"),
    ("starterpacklarge", "brinehold.starter.large", "StarterPack", "", 400, "chest_premium", 7.99,
     "Large Starter Pack", "Gems and a hoard for a bold captain.", "starter_pack_chest_large"),
    ("premiumland", "brinehold.premium_land", "PremiumLand", "", 0, "premium_land_background_0", 4.99, "Smuggler's Spit",
     "Lift the fog from the spit beside Brinehold.", ""),
]


def define(content):
    content.text("GridObjects/battle_tokens_pack", "Battle Tokens")
    content.text("GridObjectsDescription/battle_tokens_pack", "Five more fights, even past the limit.")
    define_tabs(content)
    define_offers(content)
    define_premium(content)


def define_tabs(content):
    for tab_id, (icon, _title, kind, seconds, gems, slots, at_sea) in TABS.items():
        content.add("item_shop_tab_data", tabId=tab_id, icon=icon, tabBacking="kit_tab_on", shopBacking="kit_waves",
                    refreshTime=seconds, refreshCost=gems, maxSlots=slots, showInZone=at_sea, **kind)


def define_offers(content):
    def offer(tab, slot, object_id, cost, currency=GOLD, stock=1, weight=10, **members):
        content.add("item_shop_data", objectId=object_id, tabType=tab, slotIndex=slot, cost=cost, currencyType=currency,
                    amounts=stock, weight=weight, **members)

    def gold_pack(tab, slot, coins, gems, look):
        """Gold for gems, paid straight into the purse. Its id begins with "sc", which the shop never sells out."""
        pack_id = f"sc_pack_{coins}"
        content.text(f"GridObjects/{pack_id}", GOLD_PACKS[look])
        content.text(f"GridObjectsDescription/{pack_id}", f"{coins} gold, straight into your purse.")
        offer(tab, slot, pack_id, gems, GEMS, stock=coins, hideAmount=True, image=look)

    # The landing tab always shows a chest, a stack of gold and a pack of battle tokens.
    offer("landing", 0, "locked_chest_premium_0", 15, GEMS, stock=1)
    gold_pack("landing", 1, 250, 10, "sc_2")
    offer("landing", 2, "battle_tokens_pack", 8, GEMS, stock=5, image="icon_swords")

    # On the shelf a chest's card says what it holds, where the island's says how to open it.
    holds = {"wooden": "Gold, goods, a trinket and gunpowder.",
             "silver": "Gold, a gem, goods, a trinket, gunpowder and a seed.",
             "gold": "Gold, gems, goods, a trinket, gunpowder, seastones and a piece of gear."}
    for slot, (grade, price) in enumerate({"wooden": 60, "silver": 180, "gold": 450}.items()):
        content.text(f"ShopContents/unlocked_chest_{grade}", holds[grade])
        offer("chests", slot, f"unlocked_chest_{grade}", price, stock=2)
    # Its chances say all that is sure of it: at least a rare.
    offer("chests", 3, "locked_chest_premium_1", 30, GEMS, singlePurchase=True,
          lootProbabilities=pairs({"Rare": 70, "Epic": 25, "Legendary": 5}))

    for slot in range(4):
        for resource in RESOURCES:
            offer("resources", slot, f"{resource}_{1 + slot // 2}", 25 + 35 * slot, stock=3)

    for size, gems in enumerate([15, 45, 135]):
        offer("crew", size, f"locked_chest_crew_{size}", gems, GEMS, lootType="crew",
              guaranteedLoot=pairs({RARITIES[2 * size]: 1}))

    for slot, rarity in enumerate([0, 1, 2]):
        offer("equipment", slot, f"locked_equip_chest_premium_rarity_{rarity}", 10 * 2 ** rarity, GEMS,
              minShipLevel=2 * rarity, lootProbabilities=pairs({RARITIES[rarity]: 80, RARITIES[rarity + 1]: 20}))

    for slot, (coins, gems) in enumerate([(200, 5), (900, 20), (2500, 50)]):
        gold_pack("gold", slot, coins, gems, f"sc_{slot + 1}")


def define_premium(content):
    for slot, (object_id, product, kind, tab, gems, image, dollars, title, text, granted) in enumerate(PREMIUM):
        content.add("premium_item_shop_data", objectId=object_id, slotIndex=slot, bundleId=product,
                    googleBundleId=product, appleBundleId=product, tabType=tab, premiumItemType=kind,
                    storeProductType="NonConsumable" if kind in ("StarterPack", "PremiumLand") else "Consumable",
                    singlePurchase=kind in ("StarterPack", "PremiumLand"), dollarsValue=dollars, amount=gems,
                    amountIcon="icon_gem", rewardedItem=granted, title=title, description=text, image=image,
                    price=f"${dollars:.2f}",
                    template="premium_item_shop_item_tab" if kind == "Item" else "premium_item_shop_tab")
