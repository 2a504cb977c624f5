#pragma once

#include <vector>

#include "island/fsm/FSMProvider.h"
#include "island/fsm/FSMTransition.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The crew's state machine: its table, and a new object for each stay in a `CrewState`.
class CrewFSMProvider : public FSMProvider {
public:
    /// The one list that every pirate shares.
    static Ref<std::vector<FSMTransition>> CrewFSMTransitions();

private:
    Ref<IFSM> CreateState(int id) override;
};

}  // namespace brinehold
