/*
 * Turns a loot table into a row of icons by walking its sub-tables and gathering object ids. The
 * guaranteed walk starts with the table's own certain objects and follows its certain sub-tables;
 * the chance walk follows the weighted ones too, and does not add the starting table's own certain
 * objects. Either list may hold repeats, which ShowIcons drops before it creates an icon.
 */
#include "island_hud/chests/LockedChestLootPreviews.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(LockedChestGuaranteedCompHUD);
REGISTER_SCRIPT(LockedChestChanceCompHUD);

namespace {

void AppendNew(std::vector<std::string>& list, const std::string& id) {
    if (std::ranges::find(list, id) == list.end()) {
        list.push_back(id);
    }
}

void AppendCertainObjects(std::vector<std::string>& list, const LootData& lootData) {
    for (const auto& [objectId, count] : lootData.guaranteedObjectLoot) {
        // An entry with a count below 1, such as 0, gets no icon.
        if (count >= 1) {
            AppendNew(list, objectId);
        }
    }
}

}  // namespace

void LockedChestLootPreview::OffScreen() {
    for (const Handle<Node>& icon : componentsParent->Children()) {
        icon->SetActive(false);
    }
}

void LockedChestLootPreview::ShowIcons(const std::vector<std::string>& itemIds) {
    // The first place of each id is kept: gold, gem, gold gives two icons, gold and then gem.
    std::vector<std::string> shown;
    for (const std::string& id : itemIds) {
        if (std::ranges::find(shown, id) != shown.end()) {
            continue;
        }
        shown.push_back(id);
        const Handle<Node> icon =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::HUD_ITEM_ICON_COMP_HUD, componentsParent);
        const Ref<GridObjectData> data = dataProviderSystem->GetGridObjectData(id);
        // Without an object record the id itself is used as the sprite name.
        icon->GetScript<Image>()->SetSprite(spriteAtlasService->GetSprite(data ? data->icon : id));
    }
}

void LockedChestGuaranteedCompHUD::Init(const Ref<LootData>& lootData) {
    ShowIcons(GetGuaranteeddItemIds(lootData));
}

std::vector<std::string> LockedChestGuaranteedCompHUD::GetGuaranteeddItemIds(const Ref<LootData>& lootData) {
    std::vector<std::string> ids;
    if (!lootData) {
        return ids;
    }
    AppendCertainObjects(ids, *lootData);
    for (const std::string& subId : lootData->guaranteedLootId) {
        const Ref<LootData> sub = dataProviderSystem->GetLootData(subId);
        if (sub && rewardService->IsUserBetweenLootMinMaxLevelRequired(sub)) {
            // Added without a duplicate check, so an id found both here and in a sub-table is
            // listed twice until ShowIcons. The recursion ends where no sub-tables are left, so
            // the loot data must not lead back to the same table.
            for (const std::string& id : GetGuaranteeddItemIds(sub)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

void LockedChestChanceCompHUD::Init(const Ref<LootData>& lootData) {
    ShowIcons(GetChancedItemIds(lootData));
}

std::vector<std::string> LockedChestChanceCompHUD::GetChancedItemIds(const Ref<LootData>& lootData) {
    std::vector<std::string> ids;
    if (!lootData) {
        return ids;
    }
    // The recursive call leaves out the certain objects of the table it is given, so they are
    // added here, one level up. If the top table is sure to give A and may draw a sub-table that
    // is sure to give B, the result is B alone.
    const auto appendSubTable = [&](const Ref<LootData>& sub) {
        AppendCertainObjects(ids, *sub);
        for (const std::string& id : GetChancedItemIds(sub)) {
            ids.push_back(id);
        }
    };
    for (const auto& [subId, weight] : lootData->chanceLootId) {
        const Ref<LootData> sub = dataProviderSystem->GetLootData(subId);
        // A weighted sub-table counts only if it exists, has a weight of at least 1 and suits the
        // player's level; one weighted 0 adds nothing.
        if (sub && weight >= 1 && rewardService->IsUserBetweenLootMinMaxLevelRequired(sub)) {
            appendSubTable(sub);
        }
    }
    for (const std::string& subId : lootData->guaranteedLootId) {
        if (const Ref<LootData> sub = dataProviderSystem->GetLootData(subId)) {
            appendSubTable(sub);
        }
    }
    return ids;
}

}  // namespace brinehold
