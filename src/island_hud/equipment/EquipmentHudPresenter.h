#pragma once

#include <string>
#include <vector>

#include "island_hud/orders/OrderListExpandHUD.h"

namespace brinehold {

class EquipmentUpgradeStatViewPresenter;
struct EquipmentData;
struct Sprite;

/// The card of a selected gun or piece of armour: its name on its rarity's colour, and what its next level brings,
/// or what it evolves into, or that it is at its top. Below that, the order that upgrades it.
class EquipmentHudPresenter : public OrderListExpandHUD {
public:
    static constexpr int EVOLUTION_VERTICAL_SIZE = 3;

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void InfoButtonHandler() override;

protected:
    void Awake() override;
    void RebuildLayout() override;

private:
    void RefreshView();
    void ShowLevelUpView(const EquipmentData& equipment, int level);
    void ShowEvolutionView(const EquipmentData& equipment, const EquipmentData& evolved, int level);
    void ShowMaxLevelView();
    void AddStatRows(const EquipmentData& before, int beforeLevel, const EquipmentData& after, int afterLevel);
    void AddRow(const std::string& term, const std::string& oldValue, const std::string& newValue);
    void ReleaseRows();
    Ref<Sprite> IconOf(const std::string& equipmentId) const;
    void ShowRarity(const Handle<Text>& label, const EquipmentData& equipment) const;

    Child<Image> flavorTypeImage{this, "flavorTypeImage"};
    Child<Image> backgroundImage{this, "backgroundImage"};
    Child<Text> specialtyText{this, "specialtyText"};
    Child<Text> middleText{this, "middleText"};
    Child<Text> upgradeTitleText{this, "upgradeTitleText"};
    Child<Image> evolutionStateImage{this, "evolutionStateImage"};
    Child<Node> equipmentUpgradeParent{this, "equipmentUpgradeParent"};
    Child<Node> equipmentStatParent{this, "equipmentStatParent"};
    Child<RectTransform> containerRectTransform{this, "containerRectTransform"};
    Child<Text> currentLevelText{this, "currentLevelText"};
    Child<Image> currentEquipmentImage{this, "currentEquipmentImage"};
    Child<Text> currentRarityText{this, "currentRarityText"};
    Child<Text> nextLevelText{this, "nextLevelText"};
    Child<Image> nextEquipmentImage{this, "nextEquipmentImage"};
    Child<Text> nextRarityText{this, "nextRarityText"};

    std::vector<Handle<EquipmentUpgradeStatViewPresenter>> equipmentUpgradeStatViewPresenters;
};

}  // namespace brinehold
