#pragma once

#include <vector>

#include "island/fsm/FSMTransition.h"
#include "island/fsm/IFSM.h"

namespace brinehold {

/// Makes the states of the crew's state machine.
// TODO(island): everything.
class CrewFSMProvider {
public:
    Ref<IFSM> GetState(int id) {
        const Ref<IFSM> state = MakeRef<StandingStill>();
        state->id = id;
        return state;
    }
    static Ref<std::vector<FSMTransition>> CrewFSMTransitions() { return MakeRef<std::vector<FSMTransition>>(); }

private:
    struct StandingStill : IFSM {
        void OnEnter(const Ref<IFSM>& /*previousState*/) override {}
        void Update() override {}
        void OnExit(const Ref<IFSM>& /*nextState*/) override {}
    };
};

}  // namespace brinehold
