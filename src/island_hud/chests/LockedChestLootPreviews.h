#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class RewardService;
class SpriteAtlasService;
struct LootData;

/// A row of icons on a chest's card: what the chest is sure to give, or what it may give. One icon per kind.
class LockedChestLootPreview : public Script {
public:
    /// Takes the icons back to their pool.
    void OffScreen();

protected:
    void ShowIcons(const std::vector<std::string>& itemIds);

    Child<Node> componentsParent{this, "componentsParent"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RewardService> rewardService;
};

class LockedChestGuaranteedCompHUD : public LockedChestLootPreview {
public:
    void Init(const Ref<LootData>& lootData);
    /// The table's certain objects, and those of its certain sub-tables that suit the player's level.
    std::vector<std::string> GetGuaranteeddItemIds(const Ref<LootData>& lootData);
};

class LockedChestChanceCompHUD : public LockedChestLootPreview {
public:
    void Init(const Ref<LootData>& lootData);
    /// What the draws and the certain sub-tables may give, never the table's own certain objects.
    std::vector<std::string> GetChancedItemIds(const Ref<LootData>& lootData);
};

}  // namespace brinehold
