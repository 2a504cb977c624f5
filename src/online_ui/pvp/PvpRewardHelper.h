#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

struct PvpLeagueData;

/// Works out the rewards of PvP battles.
// TODO(online_ui): everything, and the league's chest in the mailbox.
class PvpRewardHelper {
public:
    void SendRewardToMailbox(const Ref<PvpLeagueData>& /*league*/) {}
};

}  // namespace brinehold
