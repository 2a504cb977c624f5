#pragma once

namespace brinehold {

/// Rolls loot tables and hands out rewards.
// TODO(commands): everything.
class RewardService {};

}  // namespace brinehold
