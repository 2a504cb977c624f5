#pragma once

namespace brinehold {

/// Decides whether the player can pay for quick travel.
// TODO(island): everything.
class QuickTravelCostValidatorService {};

}  // namespace brinehold
