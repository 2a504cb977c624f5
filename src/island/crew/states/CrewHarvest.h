#pragma once

#include "island/fsm/IFSM.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A crew member that works at an object.
// TODO(island): everything.
class CrewHarvest : public IFSM {
public:
    void OnEnter(const Ref<IFSM>& /*previousState*/) override {}
    void Update() override {}
    void OnExit(const Ref<IFSM>& /*nextState*/) override {}
};

}  // namespace brinehold
