#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The panels that make up a state of the interface.
struct GUISubstate {
    std::string substate;
    bool excludeFromNavigation = false;
    /// In display order.
    std::vector<std::string> activePanels;
    /// States whose panels come first.
    std::vector<std::string> additiveStates;

    JSON_RECORD(GUISubstate, substate, excludeFromNavigation, activePanels, additiveStates);
};

TABLE_ROOT(GUISubstateRoot, GUISubstate);

}  // namespace brinehold
