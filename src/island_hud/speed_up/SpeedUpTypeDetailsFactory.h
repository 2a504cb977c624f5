#pragma once

namespace brinehold {

/// Makes the strategy for each way of speeding a timer up.
// TODO(island_hud): everything.
class SpeedUpTypeDetailsFactory {};

}  // namespace brinehold
