#pragma once

#include <string>

namespace brinehold {

/// A step of the start-up that waits for analytics to be ready.
struct FunnelEventData {
    std::string step_name;
    int step = 0;
    /// One digit for each stage of the start-up, 1 once it is reached.
    std::string breadcrumb;
    /// Real seconds from the launch to the step.
    std::string deltaTime;
};

}  // namespace brinehold
