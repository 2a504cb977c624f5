#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A pirate for hire who stands still while the player looks them over.
class CrewSelectedNotHired : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>&) override { StandStill(); }
};

}  // namespace brinehold
