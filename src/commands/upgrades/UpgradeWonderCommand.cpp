/*
 * Fills the wonder's upgrade panel with the levels just as recorded, so a rise from 1 to 2 is
 * shown as 1 and 2.
 */
#include "commands/upgrades/UpgradeWonderCommand.h"

#include "data/records/island/GridObjectData.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"

namespace brinehold {

void UpgradeWonderCommand::FillPanel(UpgradeViewPresenter& panel, const Result& result) const {
    const GridObjectData& before = *result.oldData;
    const GridObjectData& after = *result.newData;
    panel.SetupWonder(result.name, before.level, after.level, result.oldData, result.newData, result.completion);
}

}  // namespace brinehold
