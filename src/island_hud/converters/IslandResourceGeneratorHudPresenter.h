#pragma once

#include <string>
#include <vector>

#include "island_hud/orders/OrderListExpandHUD.h"

namespace brinehold {

class EquipmentUpgradeStatViewPresenter;
class IslandResourceGeneratorHudHelper;
struct GridObjectData;
struct Sprite;

/// The card of a selected resource generator: what it makes and holds at this level and the next, and below that the
/// order that upgrades it. At the top level it shows its figures alone.
class IslandResourceGeneratorHudPresenter : public OrderListExpandHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;

protected:
    void Awake() override;
    void RebuildLayout() override;

private:
    void RefreshHudView(const GridObjectData& gridObjectData);
    void SetupMaxLevelView(const GridObjectData& gridObjectData);
    void SetupLevelUpView(const GridObjectData& gridObjectData);
    Handle<EquipmentUpgradeStatViewPresenter> CreateStatComponent(bool enableMaxStatState);
    void ReleaseStatRows();
    Ref<Sprite> IconOf(const GridObjectData& gridObjectData) const;
    static std::string LevelText(int level);

    Child<Node> upgradeState{this, "upgradeState"};
    Child<Node> maxState{this, "maxState"};
    Child<Text> maxLevelText{this, "maxLevelText"};
    Child<Node> generatorUpgradeParent{this, "generatorUpgradeParent"};
    Child<Node> generatorStatParent{this, "generatorStatParent"};
    Child<RectTransform> containerRectTransform{this, "containerRectTransform"};
    Child<Text> currentLevelText{this, "currentLevelText"};
    Child<Image> currentGeneratorImage{this, "currentGeneratorImage"};
    Child<Text> nextLevelText{this, "nextLevelText"};
    Child<Image> nextGeneratorImage{this, "nextGeneratorImage"};
    Child<Image> maxLevelGeneratorImage{this, "maxLevelGeneratorImage"};
    Injected<IslandResourceGeneratorHudHelper> islandResourceGeneratorHudHelper;

    std::vector<Handle<EquipmentUpgradeStatViewPresenter>> equipmentUpgradeStatViewPresenters;
};

}  // namespace brinehold
