#pragma once

#include <string>

#include "platform/inject/Hooks.h"

namespace brinehold {

/// Reports each step of the start-up, so that it can be seen where players get stuck.
// TODO(analytics): everything. The start-up's tests override `TrySendAnalytic`.
class FunnelAnalyticsService : public IInitializable, public ITickable {
public:
    void Initialize() override {}
    void Tick() override {}
    virtual void TrySendAnalytic(const std::string& /*type*/, const std::string& /*breadcrumb*/, int /*step*/) {}
};

}  // namespace brinehold
