/*
 * Walks a worker to the first object of a pair, lifts it off the grid and passes it on to
 * CrewCarryMerge. The pair is checked again in every update, because either object can change or
 * vanish during the walk.
 */
#include "island/crew/states/CrewGotoMerge.h"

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
#include "island/persistence/LevelPersistentSystem.h"

namespace brinehold {

void CrewGotoMerge::OnEnter(const Ref<IFSM>& /*previousState*/) {
    // A state cannot be left while it is being entered, so the first update gives a bad pair up.
    if (!IsPairValid()) {
        return;
    }
    // The goal is fixed on entry; Update tests arrival against this point and does not read the
    // pivot again.
    initFromMergePos = Member().fromMerge->grid().pivot->position();
    MarkPair();
    WalkTo(initFromMergePos);
}

void CrewGotoMerge::Update() {
    if (!IsPairValid()) {
        Send(Constants::STATE_EVENT_CREW_CANCEL);
        return;
    }
    MarkPair();
    if (!HasArrivedAt(initFromMergePos)) {
        return;
    }
    const Ref<GameEntity> load = Member().fromMerge;
    // An object the player is dragging is not taken away; the worker stands and tries again in the
    // next update.
    if (dragSystem->IsInHand(load)) {
        StandStill();
        return;
    }
    PickUp(load);
    Send(Constants::STATE_EVENT_CREW_CARRY_MERGE);
}

void CrewGotoMerge::OnExit(const Ref<IFSM>& /*nextState*/) {
    Unmark(fromMergeFX);
    Unmark(toMergeFX);
}

// The null tests come first because the later ones dereference both objects. Equal ids are not
// enough: the data must also allow a merge for that id.
bool CrewGotoMerge::IsPairValid() const {
    const Ref<GameEntity>& from = Member().fromMerge;
    const Ref<GameEntity>& to = Member().toMerge;
    return from && to && Occupants::IsPlaced(*from) && Occupants::IsPlaced(*to) && from->objectId() == to->objectId() &&
           dataProvider->CanMerge(from->objectId());
}

void CrewGotoMerge::MarkPair() {
    Mark(fromMergeFX, Member().data->harvestTargetVFX, *Member().fromMerge);
    Mark(toMergeFX, Member().data->harvestTargetVFX, *Member().toMerge);
}

// The colliders stay off for the whole trip, until CrewCarryMerge lets the load go.
void CrewGotoMerge::PickUp(const Ref<GameEntity>& load) {
    if (load->hasColliders()) {
        load->colliders().SetActive(false);
    }
    // The cell is noted before DeAttach, while the load still stands on it, because the
    // persistence call needs to know where it came from.
    const Ref<GameEntity> leftCell = load->grid().pivot;
    load->CancelTween();
    gridService->DeAttach(load);
    levelPersistentSystem->KeepWhileDetached(load, leftCell);
}

}  // namespace brinehold
