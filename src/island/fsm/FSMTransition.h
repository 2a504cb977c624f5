#pragma once

#include <string>

namespace brinehold {

/// One row of a state machine's table: in this state, this event leads to that state.
struct FSMTransition {
    int currentStateId = 0;
    std::string worldEvent;
    int nextStateId = 0;
};

}  // namespace brinehold
