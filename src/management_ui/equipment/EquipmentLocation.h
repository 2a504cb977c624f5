#pragma once

#include <string>

namespace brinehold {

struct RuntimePlayerData;

/// Where a piece that the player owns lies, as the management screens tell it: a piece is live when its level is loaded
/// (the island and the ship moored at it), and locked when it lies on another island than the home one.
namespace EquipmentLocation {

bool IsLive(const RuntimePlayerData& player, const std::string& levelLocatedId);
bool IsLocked(const RuntimePlayerData& player, const std::string& levelLocatedId);

}  // namespace EquipmentLocation

}  // namespace brinehold
