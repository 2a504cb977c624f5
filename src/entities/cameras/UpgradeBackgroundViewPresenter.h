#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class SpriteRenderer;

/// The backdrop behind what the highlight camera shows while an object is upgraded. It is stretched in whole repeats
/// of its picture until it covers all that the camera sees.
class UpgradeBackgroundViewPresenter : public Script {
public:
    /// `orthoSize` is half the height that the camera sees, in world units.
    void Setup(float orthoSize);

private:
    Child<SpriteRenderer> spriteRenderer{this, "renderer"};
};

}  // namespace brinehold
