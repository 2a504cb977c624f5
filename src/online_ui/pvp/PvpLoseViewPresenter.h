#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The result of a lost PvP battle.
// TODO(online_ui): the screen.
class PvpLoseViewPresenter : public Script {
public:
    void Setup(int /*trophiesLost*/) {}
};

}  // namespace brinehold
