#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

/// Keeps one box the size of another.
class RectSizeFollower : public Script {
private:
    void Update() override;

    OptionalChild<RectTransform> selectedSize{this, "selectedSize"};
    OptionalChild<RectTransform> followSize{this, "followSize"};
};

}  // namespace brinehold
