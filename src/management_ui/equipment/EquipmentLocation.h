#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimePlayerData;
struct RuntimeShipEquipmentData;

/// Where a piece that the player owns lies, as the management screens tell it: a piece is live when its level is loaded
/// (the island and the ship moored at it), and locked when it lies on another island than the home one.
namespace EquipmentLocation {

bool IsLive(const RuntimePlayerData& player, const std::string& levelLocatedId);
bool IsLocked(const RuntimePlayerData& player, const std::string& levelLocatedId);

using Records = std::vector<Ref<RuntimeShipEquipmentData>>;
/// The pieces that lie on that level, in the order of the list.
Records OnLevel(const Records& records, const std::string& levelId);
/// The pieces that lie on islands that are not loaded, other than the home one.
Records Locked(const RuntimePlayerData& player, const Records& records);

}  // namespace EquipmentLocation

}  // namespace brinehold
