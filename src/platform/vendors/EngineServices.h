#pragma once

#include <string>

#include "platform/async/Task.h"

namespace brinehold {

/// The engine's own online services, on which the store and the consent listener rest. They all run on the device
/// here, so starting them only records the environment.
class EngineServices {
public:
    /// Completes in the next frame.
    static Task<> InitializeAsync(std::string environmentName);
    /// Empty until the services have started.
    static std::string EnvironmentName();
};

}  // namespace brinehold
