#pragma once

namespace brinehold {

/// Works out the rewards of PvP battles.
// TODO(online_ui): everything.
class PvpRewardHelper {};

}  // namespace brinehold
