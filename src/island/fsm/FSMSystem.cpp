/*
 * Updates each entity's current state, and changes states on request. An event is looked up in the
 * entity's own transitions by current state id and event name, and a match leads to SetState,
 * which asks the provider for the new state, leaves the old one and enters the new.
 */
#include "island/fsm/FSMSystem.h"

#include <string>
#include <string_view>

#include "app/base/LogWrapper.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "island/fsm/FSMProvider.h"
#include "island/fsm/FSMTransition.h"
#include "platform/core/Lists.h"
#include "platform/core/ReadableTypeName.h"

namespace brinehold {

namespace {

/// The class of the state, without its namespaces.
std::string NameOf(const IFSM* state) {
    if (!state) {
        return "none";
    }
    const std::string name = ReadableTypeName(typeid(*state));
    // "brinehold::Idle" gives "Idle". Without a colon, rfind returns npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void FSMSystem::Execute() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::FSM)) {
        // The copy keeps alive a state that replaces itself.
        if (const Ref<IFSM> state = entity->hasFSM() ? entity->fSM().currenState : nullptr) {
            state->Update();
        }
    }
}

bool FSMSystem::SendEvent(const Ref<GameEntity>& entity, std::string_view worldEvent, FSMProvider& fsmProvider) {
    if (!entity->hasFSM() || !entity->fSM().currenState) {
        return false;
    }
    const FSMComponent& machine = entity->fSM();
    const FSMTransition* row = Lists::TryFind(*machine.transitions, [&](const FSMTransition& each) {
        return each.currentStateId == machine.currenState->id && each.worldEvent == worldEvent;
    });
    // No matching row means that the event is ignored in this state.
    return row && SetState(entity, row->nextStateId, fsmProvider);
}

bool FSMSystem::SendEvent(std::string_view worldEvent, FSMProvider& fsmProvider, bool toAll) {
    bool anyMoved = false;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::FSM)) {
        // SendEvent stands first, as the other order would skip the remaining entities once one
        // has moved.
        anyMoved = SendEvent(entity, worldEvent, fsmProvider) || anyMoved;
        if (anyMoved && !toAll) {
            break;
        }
    }
    return anyMoved;
}

// An unknown id leaves the entity in its old state, without a call to OnExit.
bool FSMSystem::SetState(Ref<GameEntity> entity, int stateId, FSMProvider& fsmProvider) {
    if (!entity->hasFSM()) {
        return false;
    }
    const Ref<IFSM> next = fsmProvider.GetState(stateId);
    const Ref<IFSM> previous = entity->fSM().currenState;
    if (!next || next == previous) {
        return false;
    }
    if (previous) {
        previous->OnExit(next);
    }
    // Set before OnEnter, so that the state can already use its entity there.
    next->entity = entity;
    next->OnEnter(previous);
    entity->fSM().currenState = next;
    LogWrapper::DebugLog("[{0}] Successfully change state from {1} to {2} for {3}", "FSMSystem", NameOf(previous.Get()),
                         NameOf(next.Get()), entity->hasObjectData() ? entity->objectId() : "");
    return true;
}

}  // namespace brinehold
