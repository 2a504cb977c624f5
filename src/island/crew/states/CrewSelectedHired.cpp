/*
 * Halts the worker on entry and clears both merge links; nothing happens per frame.
 */
#include "island/crew/states/CrewSelectedHired.h"

#include "entities/components/CrewComponents.h"

namespace brinehold {

void CrewSelectedHired::OnEnter(const Ref<IFSM>& /*previousState*/) {
    StandStill();
    Member().toMerge = nullptr;
    Member().fromMerge = nullptr;
}

}  // namespace brinehold
