"""What Coral may have in her tent. Each slot offers one of its goods, drawn by weight at every restock."""

from world import RARITIES, RESOURCES, SPECIALTIES

GOLD, GEMS = "Soft", "Hard"
# The reputation that each slot asks for.
REPUTATION = [0, 0, 50, 150, 300, 600]


def define(content):
    def offer(slot, object_id, cost, currency, rarity, stock=1, weight=10, info=False):
        content.add("black_market_item_data", objectId=object_id, slotIndex=slot, currencyType=currency, cost=cost,
                    amounts=stock, weight=weight, requiredReputation=REPUTATION[slot], rewardValue=1,
                    rarity=RARITIES[rarity], infoRequired=info)

    for resource in RESOURCES:
        offer(0, f"{resource}_3", 90, GOLD, 0, stock=3)
        offer(2, f"{resource}_raw_1", 250, GOLD, 1, stock=2)
    offer(1, "land_healer_2", 160, GOLD, 1, stock=2)
    offer(1, "repair_kit_2", 120, GOLD, 1, stock=2)
    offer(1, "worker_cage_key", 300, GOLD, 2, weight=4)
    for specialty in SPECIALTIES:
        offer(3, f"{specialty}_figurehead_2", 600, GOLD, 2)
    offer(4, "unlocked_chest_gold", 900, GOLD, 2, info=True)
    offer(4, "unlocked_chest_epic", 20, GEMS, 3, weight=5, info=True)
    offer(5, "unlocked_chest_legendary", 45, GEMS, 4, info=True)
