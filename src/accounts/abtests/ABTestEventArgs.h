#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct ABTestInstanceData;

/// The test that the player joined or left.
struct ABTestEventArgs {
    Ref<ABTestInstanceData> InstanceData;
};

/// Why the player could not be registered for a test.
struct ABTestErrorArgs {
    int ErrorCode = 0;
    std::string ErrorMessage;
};

}  // namespace brinehold
