#pragma once

namespace brinehold {

/// Decides how an object's timer can be sped up.
// TODO(island_hud): everything.
class SpeedUpTypeHelper {};

}  // namespace brinehold
