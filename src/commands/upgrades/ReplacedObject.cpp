/*
 * Notes down a grid object before an upgrade removes it, so that the constructor has to run while
 * the original still stands on its cell, then spawns the successor and, should that fail, respawns
 * the original from the saved record.
 */
#include "commands/upgrades/ReplacedObject.h"

#include "commands/dispatch/BaseCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/enums/OrderListState.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/SpawnRecords.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"

namespace brinehold {

// The record is built through the loader and from the cell, so both must stay declared before it.
// Without a cell it is null, and PutBack respawns nothing.
ReplacedObject::ReplacedObject(const Ref<GameEntity>& original)
    : objectId(original->objectId()),
      uniqueId(original->uniqueId()),
      standIn(*original),
      entity(original),
      cell(original->grid().pivot),
      record(cell ? objectsLoader->BuildRuntimeGridObjectData(original) : nullptr) {}

Ref<GameEntity> ReplacedObject::SpawnSuccessor(const CommandArguments& run, const std::string& successorId, int level) {
    const Ref<CommandData> spawn = SpawnRecords::NewObject(successorId, level);
    spawn->animate = false;
    Ref<GameEntity> successor;
    // The callback fills a local, so only a spawn reported before Execute returns counts.
    commandSystem->Execute([&](const CommandCallback& report) { successor = report.spawned; }, spawn, run.executePos,
                           run.cell, nullptr);
    return successor && successor->isEnabled() ? successor : nullptr;
}

void ReplacedObject::PutBack() {
    standIn.Hide();
    // An original that is still enabled needs no second copy.
    if (entity->isEnabled() || !record) {
        return;
    }
    objectsLoader->SpawnRuntimeGridObject(record, cell, /*elapseTime=*/0, [](const Ref<GameEntity>& restored) {
        if (restored->hasOrderList() && restored->orderList().currentState == OrderListState::Completed) {
            restored->orderList().currentState = OrderListState::CompleteReady;
        }
    });
}

}  // namespace brinehold
