#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// A worker whom the player has tapped, and who forgets any merge.
class CrewSelectedHired : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;
};

}  // namespace brinehold
