/*
 * Holds the crew's transition table and makes the state object that belongs to a state id. Rows
 * and ids both come from CrewState cast to int, so the table and the switch in CreateState have to
 * cover the same states. Events that other classes send, such as those of CrewControlSystem, have
 * an effect only where a row joins the pirate's present state to the event.
 */
#include "island/crew/CrewFSMProvider.h"

#include <vector>

#include "app/base/Installers.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "data/records/enums/CrewState.h"
#include "island/crew/states/CrewCarryMerge.h"
#include "island/crew/states/CrewFreeze.h"
#include "island/crew/states/CrewGotoHarvest.h"
#include "island/crew/states/CrewGotoMerge.h"
#include "island/crew/states/CrewHarvest.h"
#include "island/crew/states/CrewHired.h"
#include "island/crew/states/CrewNotHired.h"
#include "island/crew/states/CrewSelectedHired.h"
#include "island/crew/states/CrewSelectedNotHired.h"
#include "platform/core/Application.h"

namespace brinehold {

namespace {

// The state machine works with plain ints, so this is where CrewState values are turned into them,
// the reverse of the cast in CreateState.
FSMTransition Row(CrewState from, const char* worldEvent, CrewState to) {
    return {static_cast<int>(from), worldEvent, static_cast<int>(to)};
}

// What has no row is as much a rule as what has one. SelectedHired can only be unselected, so a
// selected worker takes no job and is not frozen. A worker who harvests, or is on the way to it,
// cannot be selected. Selecting one who merges gives the merge up, since the way back from
// SelectedHired leads to IdleHired. Freeze likewise ends in IdleHired, not in the job that it
// broke off.
std::vector<FSMTransition> BuildTransitions() {
    using enum CrewState;
    using namespace Constants;
    return {
        Row(IdleNotHired, STATE_EVENT_CREW_SELECT, SelectedNotHired),
        Row(SelectedNotHired, STATE_EVENT_CREW_UNSELECT, IdleNotHired),
        Row(IdleNotHired, STATE_EVENT_CREW_HIRE, IdleHired),
        Row(SelectedNotHired, STATE_EVENT_CREW_HIRE, IdleHired),
        Row(IdleHired, STATE_EVENT_CREW_GOTO_HARVEST, GoToHarvest),
        Row(GoToHarvest, STATE_EVENT_CREW_HARVEST, Harvest),
        Row(IdleHired, STATE_EVENT_CREW_SELECT, SelectedHired),
        Row(SelectedHired, STATE_EVENT_CREW_UNSELECT, IdleHired),
        Row(GoToHarvest, STATE_EVENT_CREW_CANCEL, IdleHired),
        Row(Harvest, STATE_EVENT_CREW_HARVEST_FINISH, IdleHired),
        Row(Harvest, STATE_EVENT_CREW_CANCEL, IdleHired),
        Row(IdleHired, STATE_EVENT_CREW_GOTO_MERGE, GoToMerge),
        Row(GoToMerge, STATE_EVENT_CREW_CARRY_MERGE, CarryMerge),
        Row(GoToMerge, STATE_EVENT_CREW_CANCEL, IdleHired),
        Row(CarryMerge, STATE_EVENT_CREW_CANCEL, IdleHired),
        Row(GoToMerge, STATE_EVENT_CREW_SELECT, SelectedHired),
        Row(CarryMerge, STATE_EVENT_CREW_SELECT, SelectedHired),
        Row(CarryMerge, STATE_EVENT_CREW_MERGE, IdleHired),
        Row(IdleHired, STATE_EVENT_CREW_FREEZE, Freeze),
        Row(GoToMerge, STATE_EVENT_CREW_FREEZE, Freeze),
        Row(GoToHarvest, STATE_EVENT_CREW_FREEZE, Freeze),
        Row(Harvest, STATE_EVENT_CREW_FREEZE, Freeze),
        Row(CarryMerge, STATE_EVENT_CREW_FREEZE, Freeze),
        Row(Freeze, STATE_EVENT_CREW_UNFREEZE, IdleHired),
    };
}

// A type of its own for Slot to find the table by; the rows are built when the object is made.
struct SharedTable {
    Ref<std::vector<FSMTransition>> rows = MakeRef<std::vector<FSMTransition>>(BuildTransitions());
};

}  // namespace

// Hands out another reference to the same vector, not a copy, so a row changed through it would
// change for the whole crew.
Ref<std::vector<FSMTransition>> CrewFSMProvider::CrewFSMTransitions() {
    return Slot<SharedTable>().rows;
}

Ref<IFSM> CrewFSMProvider::CreateState(int id) {
    // There is no default case, which lets a compiler warn when a CrewState is added without a
    // state object. An id outside the enum matches nothing, falls through to the error below and
    // yields null.
    switch (static_cast<CrewState>(id)) {
        case CrewState::IdleNotHired:
            return GameSystemInstaller::Resolve<CrewNotHired>();
        case CrewState::SelectedNotHired:
            return GameSystemInstaller::Resolve<CrewSelectedNotHired>();
        case CrewState::IdleHired:
            return GameSystemInstaller::Resolve<CrewHired>();
        case CrewState::SelectedHired:
            return GameSystemInstaller::Resolve<CrewSelectedHired>();
        case CrewState::GoToHarvest:
            return GameSystemInstaller::Resolve<CrewGotoHarvest>();
        case CrewState::Harvest:
            return GameSystemInstaller::Resolve<CrewHarvest>();
        case CrewState::GoToMerge:
            return GameSystemInstaller::Resolve<CrewGotoMerge>();
        case CrewState::CarryMerge:
            return GameSystemInstaller::Resolve<CrewCarryMerge>();
        case CrewState::Freeze:
            return GameSystemInstaller::Resolve<CrewFreeze>();
    }
    LogWrapper::Error("[{0}] Could not find a crew state for the id {1}", "CrewFSMProvider", id);
    return nullptr;
}

}  // namespace brinehold
