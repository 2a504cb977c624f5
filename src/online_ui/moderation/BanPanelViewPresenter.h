#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Tells the player of a warning, a mute or a ban, and why.
// TODO(online_ui): the notice.
class BanPanelViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold
