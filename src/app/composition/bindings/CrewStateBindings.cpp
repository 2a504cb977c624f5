/*
 * Binds the nine states a crew member's state machine can draw on, per request rather than as
 * singles. `GameSystemInstaller` calls it last among its binding steps for commands, migration and
 * crew.
 */
#include "app/composition/bindings/Bindings.h"
#include "island/crew/states/CrewCarryMerge.h"
#include "island/crew/states/CrewFreeze.h"
#include "island/crew/states/CrewGotoHarvest.h"
#include "island/crew/states/CrewGotoMerge.h"
#include "island/crew/states/CrewHarvest.h"
#include "island/crew/states/CrewHired.h"
#include "island/crew/states/CrewNotHired.h"
#include "island/crew/states/CrewSelectedHired.h"
#include "island/crew/states/CrewSelectedNotHired.h"
#include "platform/inject/Container.h"

namespace brinehold {

// Per request, resolving a state twice gives two objects, so crew members need not share one
// state's fields. Binding a state with `BindSingle` would make them share it.
void BindCrewStates(Container& container) {
    container.BindPerRequest<CrewCarryMerge>();
    container.BindPerRequest<CrewHarvest>();
    container.BindPerRequest<CrewGotoHarvest>();
    container.BindPerRequest<CrewGotoMerge>();
    container.BindPerRequest<CrewHired>();
    container.BindPerRequest<CrewNotHired>();
    container.BindPerRequest<CrewSelectedNotHired>();
    container.BindPerRequest<CrewSelectedHired>();
    container.BindPerRequest<CrewFreeze>();
}

}  // namespace brinehold
