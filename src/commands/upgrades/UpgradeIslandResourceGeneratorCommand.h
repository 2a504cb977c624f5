#pragma once

#include "commands/upgrades/UpgradeBuildingCommand.h"

namespace brinehold {

class Node;
class UpgradeViewPresenter;

/// "UPGRADE_ISLAND_RESOURCE_GENERATOR": raises a windmill or the like to its next level. It keeps its stock.
class UpgradeIslandResourceGeneratorCommand : public UpgradeBuildingCommand {
private:
    static constexpr float SCREEN_ORTHO_PADDING_FACTOR = 0.9f;
    static constexpr char EMPTY_STATE[] = "empty";
    static constexpr char SOME_CHARGES_STATE[] = "someCharges";

    float ScreenPadding() const override { return SCREEN_ORTHO_PADDING_FACTOR; }
    void TakeOverStock(GameEntity& successor, int amount) const override;
    void PrepareView(Node& view) const override;
    void FillPanel(UpgradeViewPresenter& panel, const Result& result) const override;
};

}  // namespace brinehold
