#pragma once

namespace brinehold {

/// Takes the player straight to an island.
// TODO(island): everything.
class QuickTravelService {};

}  // namespace brinehold
