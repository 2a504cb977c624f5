#pragma once

#include "platform/inject/Hooks.h"

namespace brinehold {

/// Runs the start-up graph.
// TODO(app): everything.
class BootstrapService : public IInitializable {
public:
    void Initialize() override {}
};

}  // namespace brinehold
