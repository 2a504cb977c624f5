#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

class Image;

/// The little gauge of one gun: it fills while the gun reloads and shows a ready mark once it can fire.
class ReloadSlotHUD : public Script {
public:
    /// Callers pass what is left of the gun's warning delay and cool-down together, and its reload time.
    void UpdateReloadSlot(float currentReloadTime, float maxReloadTime);

private:
    Child<Image> reloadFill{this, "reloadFill"};
    Child<Node> reloadFinished{this, "reloadFinished"};
};

}  // namespace brinehold
