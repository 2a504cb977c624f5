#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

/// Announces a stronghold. Its panel also needs a `TimedCloseView`.
// TODO(sea_ui): everything.
class StrongholdDiscoveryViewPresenter : public Script {
public:
    void SetData(const std::string& /*strongholdId*/) {}
};

}  // namespace brinehold
