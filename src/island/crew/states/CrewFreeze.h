#pragma once

#include "island/fsm/IFSM.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A crew member that stands still.
// TODO(island): everything.
class CrewFreeze : public IFSM {
public:
    void OnEnter(const Ref<IFSM>& /*previousState*/) override {}
    void Update() override {}
    void OnExit(const Ref<IFSM>& /*nextState*/) override {}
};

}  // namespace brinehold
