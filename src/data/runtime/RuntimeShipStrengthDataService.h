#pragma once

namespace brinehold {

/// Rates the strength of a ship.
// TODO(data): everything.
class RuntimeShipStrengthDataService {};

}  // namespace brinehold
