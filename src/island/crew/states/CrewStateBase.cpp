/*
 * Gives the crew states their shared tools for walking, animation, events, touch and effects.
 * Movement is only a goal written to the crew component together with an animation trigger, so a
 * state changes course by calling WalkTo or StandStill again.
 */
#include "island/crew/states/CrewStateBase.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/fsm/FSMSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/animation/Animator.h"

namespace brinehold {

CrewMemberComponent& CrewStateBase::Member() const {
    return entity->crewMember();
}

void CrewStateBase::Send(std::string_view worldEvent) const {
    fsmSystem->SendEvent(entity, worldEvent, *crewFSMProvider);
}

void CrewStateBase::Animate(std::string_view trigger) const {
    if (const Handle<Animator> animator = entity->viewObject()->GetScriptInChildren<Animator>()) {
        animator->SetTrigger(trigger);
    }
}

// Making the present position the goal cancels a walk in progress, since the old goal is
// overwritten.
void CrewStateBase::StandStill() const {
    Member().movePosition = entity->position();
    Animate("idle");
}

void CrewStateBase::WalkTo(Vector3 point) const {
    Member().movePosition = point;
    Animate("walk");
}

float CrewStateBase::SqrDistanceTo(Vector3 point) const {
    return (point - entity->position()).SqrMagnitude();
}

// The configured distance is compared with a squared one and so acts as a square itself: a value
// of 0.25 means 0.5 units.
bool CrewStateBase::HasArrivedAt(Vector3 point) const {
    return SqrDistanceTo(point) < dataProvider->GetGameConfig()->minHarvestDistance;
}

void CrewStateBase::TakeTouchesOnTheWholeFigure(bool whole) const {
    if (entity->hasView() && entity->viewObject()) {
        if (const Handle<BoxCollider> figure = entity->viewObject()->GetScript<BoxCollider>()) {
            figure->SetEnabled(whole);
        }
    }
}

// The caller owns the reference and passes the same one each time, so a second call moves the
// effect instead of making another. An empty id still moves an effect that exists.
void CrewStateBase::Mark(Ref<GameEntity>& effect, const std::string& vfxId, const GameEntity& object) const {
    if (!effect && !vfxId.empty()) {
        effect = entityFactory->CreateVFX(vfxId, object.position());
    }
    if (effect && effect->hasView()) {
        effect->SetPosition(object.position());
    }
}

void CrewStateBase::Unmark(Ref<GameEntity>& effect) {
    if (effect) {
        // The caller's reference is null before Destroy runs, so the next Mark makes a new effect.
        std::exchange(effect, nullptr)->Destroy();
    }
}

}  // namespace brinehold
