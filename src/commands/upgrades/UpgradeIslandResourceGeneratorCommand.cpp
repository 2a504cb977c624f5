/*
 * Supplies the generator's share of a building upgrade: it carries the stock over, gives the new
 * view its empty look and hands both levels' data to the panel.
 */
#include "commands/upgrades/UpgradeIslandResourceGeneratorCommand.h"

#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectContainerComponent.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/scene/Node.h"

namespace brinehold {

void UpgradeIslandResourceGeneratorCommand::TakeOverStock(GameEntity& successor, int amount) const {
    if (successor.hasObjectContainer()) {
        successor.objectContainer().currentAmount = amount;
    }
}

// A view may lack either node, which is then skipped. The stock count itself is not touched.
void UpgradeIslandResourceGeneratorCommand::PrepareView(Node& view) const {
    if (const Handle<Node> stocked = view.FindDescendant(SOME_CHARGES_STATE)) {
        stocked->SetActive(false);
    }
    if (const Handle<Node> empty = view.FindDescendant(EMPTY_STATE)) {
        empty->SetActive(true);
    }
}

void UpgradeIslandResourceGeneratorCommand::FillPanel(UpgradeViewPresenter& panel, const Result& result) const {
    const GridObjectData& before = *result.oldData;
    const GridObjectData& after = *result.newData;
    // Levels are shown one above the recorded ones: records 1 and 2 appear as 2 and 3.
    panel.SetupIslandResourceGenerator(result.name, before.level + 1, after.level + 1, result.oldData, result.newData,
                                       result.completion);
}

}  // namespace brinehold
