#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A named arrangement of the interface, such as the island's HUD or the world map.
struct GUIState {
    std::string state;
    /// The substate that lists its panels.
    std::string defaultSubstate;

    JSON_RECORD(GUIState, state, defaultSubstate);
};

TABLE_ROOT(GUIStatesRoot, GUIState);

}  // namespace brinehold
