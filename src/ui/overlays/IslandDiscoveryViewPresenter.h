#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"

namespace brinehold {

struct LevelDetailsData;

/// Announces an island on the player's first visit.
class IslandDiscoveryViewPresenter : public Script {
public:
    void Setup(const Ref<LevelDetailsData>& levelDetails);

private:
    Child<Text> islandNameText{this, "islandNameText"};
};

}  // namespace brinehold
