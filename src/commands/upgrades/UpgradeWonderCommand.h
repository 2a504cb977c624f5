#pragma once

#include "commands/upgrades/UpgradeBuildingCommand.h"

namespace brinehold {

class UpgradeViewPresenter;

/// "UPGRADE_WONDER": raises a shrine to its next level.
class UpgradeWonderCommand : public UpgradeBuildingCommand {
private:
    static constexpr float WONDER_SCREEN_ORTHO_PADDING_FACTOR = 1.15f;

    float ScreenPadding() const override { return WONDER_SCREEN_ORTHO_PADDING_FACTOR; }
    void FillPanel(UpgradeViewPresenter& panel, const Result& result) const override;
};

}  // namespace brinehold
