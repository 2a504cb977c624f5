#pragma once

#include "island/fsm/IFSM.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A crew member that walks to the object that it will work at.
// TODO(island): everything.
class CrewGotoHarvest : public IFSM {
public:
    void OnEnter(const Ref<IFSM>& /*previousState*/) override {}
    void Update() override {}
    void OnExit(const Ref<IFSM>& /*nextState*/) override {}
};

}  // namespace brinehold
