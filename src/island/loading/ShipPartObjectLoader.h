#pragma once

namespace brinehold {

/// Puts the ship's parts into a level.
// TODO(island): everything.
class ShipPartObjectLoader {};

}  // namespace brinehold
