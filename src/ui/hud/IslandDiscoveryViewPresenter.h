#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct LevelDetailsData;

/// Announces an island on the player's first visit.
// TODO(ui): everything.
class IslandDiscoveryViewPresenter : public Script {
public:
    void Setup(const Ref<LevelDetailsData>& /*levelDetails*/) {}
};

}  // namespace brinehold
