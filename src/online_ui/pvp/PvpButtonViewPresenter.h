#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The HUD's button that leads to PvP.
// TODO(online_ui): everything.
class PvpButtonViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold
