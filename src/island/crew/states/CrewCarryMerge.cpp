/*
 * Brings a lifted object to its twin and merges the two there. It takes over from CrewGotoMerge,
 * which has already taken the load off the grid and switched its colliders off. Update keeps the
 * load at the worker's position, and OnExit cleans up after a merge and a cancel alike.
 */
#include "island/crew/states/CrewCarryMerge.h"

#include <utility>

#include "app/base/constants/EventIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/PhysicsComponents.h"
#include "island/dragging/DragSystem.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "island/merging/MergeSystem.h"

namespace brinehold {

namespace {

void LetGo(const Ref<GameEntity>& load) {
    if (load->hasColliders()) {
        load->colliders().SetActive(true);
    }
    Occupants::Lower(load);
}

}  // namespace

void CrewCarryMerge::OnEnter(const Ref<IFSM>& /*previousState*/) {
    // Both objects must be set on entry; CrewGotoMerge checks the pair in the same update that
    // asks for this state.
    initToMergePos = Member().toMerge->position();
    WalkTo(initToMergePos);
    Occupants::Raise(Member().fromMerge);
    Mark(toMergeFX, Member().data->harvestTargetVFX, *Member().toMerge);
}

void CrewCarryMerge::Update() {
    const Ref<GameEntity> load = Member().fromMerge;
    const Ref<GameEntity> twin = Member().toMerge;
    // Only the twin has to be placed, since the load left the grid when it was picked up.
    if (!load || !twin || !load->hasView() || !Occupants::IsPlaced(*twin) || load->objectId() != twin->objectId()) {
        Send(Constants::STATE_EVENT_CREW_CANCEL);
        return;
    }
    Mark(toMergeFX, Member().data->harvestTargetVFX, *twin);
    load->SetPosition(entity->position());
    if (!HasArrivedAt(initToMergePos)) {
        return;
    }
    // A twin that is being dragged makes the worker wait. The merge later uses the cell the twin
    // has by then.
    if (dragSystem->IsInHand(twin)) {
        StandStill();
        return;
    }
    LetGo(load);
    mergeSystem->Merge(load, twin, dataProvider->GetMergeComboDataForInput(load->objectId()), twin->grid().pivot);
    Send(Constants::STATE_EVENT_CREW_MERGE);
}

void CrewCarryMerge::OnExit(const Ref<IFSM>& /*nextState*/) {
    Unmark(toMergeFX);
    Member().toMerge = nullptr;
    const Ref<GameEntity> load = std::exchange(Member().fromMerge, nullptr);
    // A load that still has a grid but stands on no cell was left over from the trip, so it goes
    // to the free cell closest to the worker.
    if (load && load->hasGrid() && !Occupants::IsPlaced(*load)) {
        LetGo(load);
        lostProperty.PutBack(load, gridService->GetClosestCell(entity->position(), /*empty=*/true));
    }
}

}  // namespace brinehold
