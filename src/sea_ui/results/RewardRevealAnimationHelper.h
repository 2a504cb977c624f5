#pragma once

namespace brinehold {

/// Reveals the rewards of a battle one by one.
// TODO(sea_ui): everything.
class RewardRevealAnimationHelper {};

}  // namespace brinehold
