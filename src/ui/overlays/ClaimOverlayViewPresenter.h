#pragma once

#include <string>

#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"

namespace brinehold {

/// Announces that a depot has made an island the player's own.
class ClaimOverlayViewPresenter : public Script {
public:
    void Setup(const std::string& levelId);

private:
    Child<Text> islandNameText{this, "islandNameText"};
};

}  // namespace brinehold
