/*
 * Follows a carried object from cell to cell, marks the neighbours that it would merge with, and
 * on release trades them all for the outputs of their combination. A drag step that reaches a new
 * cell fills `mergeMatches` and `mergeHighlights`, and the drop works from `mergeMatches`, so a
 * merge needs such a step before it. `Members()` filters those cells afresh at both moments. The
 * start, the end and the cancelling of a drag all empty this state.
 */
#include "island/merging/MergeThreeSystem.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/MergeComboData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridService.h"
#include "island/merging/DragHighlightSystem.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

/// Without the carried object.
constexpr std::size_t SmallestCluster = 2;

}  // namespace

void MergeThreeSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    ClearUpDrag();
}

bool MergeThreeSystem::HandleDragStart(Vector3 screenPos) {
    // An order may have taken the last drop, which then never came here.
    HandleDragCancel(screenPos);
    return MergeSystemBase::HandleDragStart(screenPos);
}

bool MergeThreeSystem::HandleDrag(Vector3 screenPos) {
    if (!IsCarrying()) {
        return false;
    }
    // When the picker finds no cell, `currentCell` turns null, and that bars the merge in
    // `HandleDragEnd`. A return to the same cell then counts as a new one, since `previous` is
    // null.
    const Ref<GameEntity> previous = std::exchange(currentCell, picker.CellAt(screenPos));
    if (!currentCell || currentCell == previous) {
        return false;
    }
    ClearUpDrag();
    return MarkCluster();
}

bool MergeThreeSystem::HandleDragEnd(Vector3 screenPos) {
    // `IsCarrying()` stands before `Members()`, which reads the carried object.
    const bool merges = currentCell && IsCarrying() && Members().size() >= SmallestCluster &&
                        !picker.IsOnInterface(screenPos) && !picker.BadgeOwnerAt(screenPos, dragged);
    if (merges) {
        HandleMerge();
    }
    HandleDragCancel(screenPos);
    return merges;
}

bool MergeThreeSystem::HandleDragCancel(Vector3 /*screenPos*/) {
    ClearUpDrag();
    currentCell = nullptr;
    return false;
}

MergeThreeSystem::Reward MergeThreeSystem::CalculateRewardForCount(int count) {
    // Eight drops to 3 in the loop and ends as 2 outputs and 1 bonus copy. Eleven drops to 6,
    // which leaves the loop, and ends as 3 outputs and 1 bonus copy. Four never enters it: 1
    // output, 1 left over. A negative count is taken as 0.
    Reward reward{.leftovers = std::max(count, 0)};
    // Six and nine go in threes, which leaves nothing over.
    while (reward.leftovers >= 5 && reward.leftovers != 6 && reward.leftovers != 9) {
        ++reward.outputs;
        ++reward.bonusCopies;
        // Seven gives back only one of the two that remain.
        reward.leftovers -= reward.leftovers == 7 ? 6 : 5;
    }
    reward.outputs += reward.leftovers / 3;
    reward.leftovers %= 3;
    return reward;
}

bool MergeThreeSystem::MarkCluster() {
    if (!ComboFor(currentCell)) {
        return false;
    }
    gridService->GetNeighboursOfMatchingObjectId(currentCell, dragged, mergeMatches);
    const std::vector<Ref<GameEntity>> members = Members();
    if (members.size() < SmallestCluster) {
        mergeMatches.clear();
        return false;
    }
    for (const Ref<GameEntity>& cell : mergeMatches) {
        // Cells whose occupant cannot merge now get no marker. An occupant that stands on several
        // of the cells is marked on each of them, but counts once towards the cluster.
        if (Lists::Contains(members, cell->cell().occupant)) {
            const Ref<GameEntity> marker =
                DragHighlightSystem::Mark(*entityFactory, Constants::TILE_MERGE_HIGHLIGHT_TEMPLATE, cell);
            // The highlight system would clear it with its own.
            marker->SetIsHighlight(false);
            mergeHighlights.push_back(marker);
        }
    }
    return true;
}

std::vector<Ref<GameEntity>> MergeThreeSystem::Members() const {
    std::vector<Ref<GameEntity>> members;
    for (const Ref<GameEntity>& cell : mergeMatches) {
        const Ref<GameEntity>& occupant = cell->cell().occupant;
        if (occupant && occupant != dragged && occupant->objectId() == dragged->objectId() &&
            !HasOrderInProgress(*occupant)) {
            members.push_back(occupant);
        }
    }
    return Lists::Distinct(members);
}

void MergeThreeSystem::HandleMerge() {
    // Ids, place and count are read first, because `Replace` destroys the inputs and the carried
    // object is one of them.
    const std::string objectId = dragged->objectId();
    const std::string typeId = dragged->typeId();
    const Ref<MergeComboData> combo = dataProvider->GetMergeComboDataForInput(objectId);
    std::vector<Ref<GameEntity>> inputs = Members();
    inputs.push_back(dragged);
    const Reward reward = CalculateRewardForCount(static_cast<int>(inputs.size()));
    const Place place{dragged->position(), currentCell};

    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_MERGE, dragged);
    // On failure the inputs are back on the grid, so a bonus or leftovers would come on top of
    // them.
    if (!Replace(inputs, {combo->output, reward.outputs, combo->vfx}, place)) {
        return;
    }
    if (!combo->output.empty()) {
        AnnounceMerged(objectId, typeId);
    }
    SpawnBonus(combo->output, reward.bonusCopies, place);
    // The leftover inputs are gone by now, so new copies of `target` stand in for them: four
    // inputs give one output and one such copy.
    if (!combo->target.empty() && reward.leftovers > 0) {
        Spawn({combo->target, reward.leftovers, combo->vfx}, place);
        entityFactory->CreateVFX(combo->vfx, place.position);
    }
    Finish(*combo, place);
}

void MergeThreeSystem::ClearUpDrag() {
    for (const Ref<GameEntity>& marker : std::exchange(mergeHighlights, {})) {
        marker->Destroy();
    }
    mergeMatches.clear();
}

}  // namespace brinehold
