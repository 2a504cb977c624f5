/*
 * Leads a worker to its target and asks for the harvest on arrival, or cancels as soon as the
 * target is no longer valid.
 */
#include "island/crew/states/CrewGotoHarvest.h"

#include "app/base/constants/EventIds.h"
#include "data/records/crew/CrewMemberData.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "island/crew/CrewControlSystem.h"

namespace brinehold {

void CrewGotoHarvest::OnEnter(const Ref<IFSM>& /*previousState*/) {
    Animate("walk");
}

void CrewGotoHarvest::Update() {
    const Ref<GameEntity> target = Member().target;
    if (!CrewControlSystem::IsTargetValid(target)) {
        Send(Constants::STATE_EVENT_CREW_CANCEL);
        return;
    }
    // The goal is read again in each update, so a target that moves is followed, unlike the merge
    // trips with their fixed goal.
    Member().movePosition = target->position();
    Mark(harvestTargetVFX, Member().data->harvestTargetVFX, *target);
    if (HasArrivedAt(Member().movePosition)) {
        Send(Constants::STATE_EVENT_CREW_HARVEST);
    }
}

void CrewGotoHarvest::OnExit(const Ref<IFSM>& /*nextState*/) {
    Unmark(harvestTargetVFX);
}

}  // namespace brinehold
