#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A worker whom the tutorial holds still.
class CrewFreeze : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>&) override { StandStill(); }
};

}  // namespace brinehold
