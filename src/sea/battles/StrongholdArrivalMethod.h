#pragma once

namespace brinehold {

/// From where the player came to a stronghold's entry screen.
enum class StrongholdArrivalMethod { WorldMap = 0, ZoneMap = 1 };

}  // namespace brinehold
