#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The home screen of PvP.
// TODO(online_ui): everything.
class PvpPanelViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold
