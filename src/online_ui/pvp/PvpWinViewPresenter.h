#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct PvpLeagueData;

/// The result of a won PvP battle: trophies and progress towards the league's chest.
// TODO(online_ui): the screen.
class PvpWinViewPresenter : public Script {
public:
    void Setup(const Ref<PvpLeagueData>& /*league*/, int /*wins*/, int /*trophiesWon*/) {}
};

}  // namespace brinehold
