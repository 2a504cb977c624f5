/*
 * Holds the steps that merge systems share: following the carried object, matching it to a combo,
 * and swapping inputs for outputs. Drag events set and clear `dragged`, which IsCarrying checks
 * and ComboFor then relies on. Replace lifts the inputs off the grid, spawns the output, and
 * either destroys the inputs or puts them back. Derived classes add their own effects and end with
 * Finish.
 */
#include "island/merging/MergeSystemBase.h"

#include <cstddef>
#include <string>
#include <vector>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/enums/TaskType.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/MergeComboData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/terms/General.h"

namespace brinehold {

MergeSystemBase::MergeSystemBase() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_START_DRAG);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_CANCEL_DRAG);
}

void MergeSystemBase::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    // Of the two events subscribed to, only the start of a drag sets the object, and a cancelled
    // one clears it.
    dragged = eventId == Constants::EVENT_ENTITY_START_DRAG ? entity : nullptr;
}

bool MergeSystemBase::HandleDragStart(Vector3 /*screenPos*/) {
    // A pick-up is announced after this and a pan is not, so a pan never merges what was carried before it.
    dragged = nullptr;
    return false;
}

bool MergeSystemBase::HasOrderInProgress(const GameEntity& entity) {
    // An order list still in the Order state does not block merging; any other state does.
    return entity.hasOrderList() && entity.orderList().currentState != OrderListState::Order;
}

bool MergeSystemBase::ArePartners(const GameEntity& selected, const GameEntity& target, const MergeComboData& combo) {
    // The combo has a direction: the carried object must match `selected` and the standing one
    // `target`. The address comparison stops an object from merging with itself, while two copies
    // of the same object may merge if the combo names that id on both sides.
    return &selected != &target && combo.selected == selected.objectData().objectId &&
           combo.target == target.objectData().objectId && !HasOrderInProgress(selected) && !HasOrderInProgress(target);
}

bool MergeSystemBase::IsCarrying() const {
    return dragged && Occupants::IsPlaced(*dragged);
}

// Call this only after IsCarrying has returned true, since `dragged` is read without a check. A
// missing, empty or locked cell gives null.
Ref<MergeComboData> MergeSystemBase::ComboFor(const Ref<GameEntity>& cell) const {
    if (!cell || !cell->cell().occupant || cell->cell().lockCell) {
        return nullptr;
    }
    const Ref<MergeComboData> combo = dataProvider->GetMergeComboDataForInput(dragged->objectId());
    return combo && ArePartners(*dragged, *cell->cell().occupant, *combo) ? combo : nullptr;
}

bool MergeSystemBase::Replace(const std::vector<Ref<GameEntity>>& inputs, const Batch& outputs, const Place& place,
                              const CommandAction& onSpawned) {
    // The pivots are noted before the inputs are detached, because PutBack needs them if the
    // output finds no room.
    const std::vector<Ref<GameEntity>> homes =
        Lists::Select(inputs, [](const auto& input) { return input->grid().pivot; });
    // All inputs leave the grid before room is looked for, so the cells they held count as free.
    // On a full island, the output can take the place of what it is made from.
    for (const Ref<GameEntity>& input : inputs) {
        Occupants::Lower(input);
        gridService->DeAttach(input);
    }
    // With no output, or one that surely fits, the inputs can go first. The result is then true
    // whatever Spawn returns, which for an empty output is false.
    if (outputs.objectId.empty() || IsSureToFit(outputs.objectId)) {
        Consume(inputs);
        Spawn(outputs, place, onSpawned);
        return true;
    }

    // Only the spawn can tell whether it finds room, so the inputs wait off the grid until it has.
    if (Spawn(outputs, place, onSpawned)) {
        Consume(inputs);
        return true;
    }
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        // What a worker brought has no home, and is the worker's to put down.
        if (homes.at(index)) {
            lostProperty.PutBack(inputs.at(index), homes.at(index));
        }
    }
    return false;
}

bool MergeSystemBase::IsSureToFit(const std::string& objectId) const {
    // An object without a grid record is not sure to fit, which sends Replace down the path that
    // keeps the inputs until the spawn has succeeded.
    const Ref<GridObjectData> record = dataProvider->GetGridObjectData(objectId);
    return record && gridService->HasFreeSpace(record->positionOnTypeCells, record->footprintData);
}

void MergeSystemBase::Consume(const std::vector<Ref<GameEntity>>& inputs) {
    // The figurehead records are cleaned up for all inputs before any is destroyed, so this step
    // works on live entities.
    for (const Ref<GameEntity>& input : inputs) {
        input->SetIsDraggable(false);
        runtimeShipDataService->CleanUpRemovedFigurehead(input);
    }
    for (const Ref<GameEntity>& input : inputs) {
        input->Destroy();
    }
}

bool MergeSystemBase::Spawn(const Batch& batch, const Place& place, const CommandAction& onSpawned) {
    // An empty id or a count below 1 spawns nothing and counts as no room found.
    if (batch.objectId.empty() || batch.count < 1) {
        return false;
    }
    bool foundRoom = false;
    const auto onEach = [&](const CommandCallback& result) {
        // One completed result is enough: if three are asked for and one is placed, the answer is
        // still true.
        foundRoom = foundRoom || result.completed;
        if (result.spawned && result.spawned->hasObjectData()) {
            // The ship's record is updated before the caller's callback runs, so the callback
            // already finds a new figurehead listed.
            RecordFigurehead(result.spawned);
            Invoke(onSpawned, result);
        }
    };
    const Ref<CommandData> command = CommandRecords::SpawnOnGrid(batch.objectId, batch.count);
    command->vfx = batch.vfx;
    // The result is read right after this call and the callback holds references to locals, so the
    // callbacks have to come before Execute returns.
    commandSystem->Execute(onEach, command, place.position, place.cell, nullptr);
    return foundRoom;
}

void MergeSystemBase::SpawnBonus(const std::string& objectId, int count, const Place& place) {
    // The result is ignored: a bonus without room is simply not given, and the merge stands. The
    // text appears over each cell of the bonus, so one that covers two cells shows it twice.
    Spawn({objectId, count, Constants::OBJECT_ID_ITEM_REWARD_VFX}, place, [this](const CommandCallback& result) {
        for (const Ref<GameEntity>& cell : gridService->GetCells(result.spawned)) {
            factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::MergeBonus(), cell->position());
        }
    });
}

/// A save destroys any figurehead that the ship's record does not list.
void MergeSystemBase::RecordFigurehead(const Ref<GameEntity>& spawned) {
    const Ref<FigureheadData> data = dataProvider->GetFigureheadData(spawned->objectId());
    // Anything that is not a figurehead has no such data and needs no record.
    if (!data) {
        return;
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const std::string currentLevelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    // The two entries differ in their level id: the available list takes the level of the spawned
    // object, the new list the player's current level.
    ship->AvailableFigureheads.push_back(
        GridService::CreateEquipmentData(spawned, data->level, gridService->LevelIdOf(spawned)));
    ship->NewFigureheads.push_back(GridService::CreateEquipmentData(spawned, data->level, currentLevelId));
}

// Takes ids instead of entities, because the merged inputs may already be destroyed when this is
// called.
void MergeSystemBase::AnnounceMerged(const std::string& objectId, const std::string& typeId) {
    TaskEvents::Dispatch(TaskType::MergeObject, objectId);
    TaskEvents::Dispatch(TaskType::MergeType, typeId);
}

void MergeSystemBase::Finish(const MergeComboData& combo, const Place& place) {
    // The combo's closing command runs at the place of the merge without a callback, and the
    // tutorial hears of the merge after it.
    commandSystem->Execute({}, combo.mergeCompleteCommand, place.position, place.cell);
    tutorialService->Notify(combo.tutorialTrigger);
}

}  // namespace brinehold
