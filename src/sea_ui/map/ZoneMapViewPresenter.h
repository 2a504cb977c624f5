#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The map of the sea's zones.
// TODO(sea_ui): everything; the tutorial already switches its scrolling.
class ZoneMapViewPresenter : public Script {
public:
    void SetScrollingState(bool unlocked) { scrollingUnlocked = unlocked; }
    bool scrollingUnlocked = true;
};

}  // namespace brinehold
