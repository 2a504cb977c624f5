/*
 * Waits a frame, then keeps the environment's name in a slot that `EnvironmentName` reads.
 */
#include "platform/vendors/EngineServices.h"

#include <utility>

#include "platform/core/Application.h"

namespace brinehold {

namespace {

struct StartedServices {
    std::string environmentName;
};

}  // namespace

// The name is taken by value because it has to outlast the wait inside the coroutine.
Task<> EngineServices::InitializeAsync(std::string environmentName) {
    co_await NextFrame();
    Slot<StartedServices>().environmentName = std::move(environmentName);
}

std::string EngineServices::EnvironmentName() {
    return Slot<StartedServices>().environmentName;
}

}  // namespace brinehold
