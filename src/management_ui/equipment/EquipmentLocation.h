#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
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

using Entities = std::vector<Ref<GameEntity>>;
/// The record of the list that the entity is, by its object id and unique id; none when the list lacks it.
Ref<RuntimeShipEquipmentData> RecordOf(const Records& records, const GameEntity& entity);
/// The entity that stands for the record, by its unique id; none when it is not on a loaded level.
Ref<GameEntity> EntityOf(const Entities& entities, const RuntimeShipEquipmentData& record);

/// The pieces that lie on the home island but not in their place on the ship. While the home island is loaded they are
/// found on its grid, and relabelled as lying there: every piece of `entities` that stands neither on a `mountCellType`
/// cell nor on an "empty" one. Elsewhere they are the records that say so.
Records InCamp(const RuntimePlayerData& player, const Records& records, const Entities& entities,
               const std::string& mountCellType);
/// Away from the home island: the pieces of `entities` that the loaded island and ship hold, all relabelled as lying on
/// the island, less those that `mounted` names. None on the home island, which `InCamp` covers.
Records InLevel(const RuntimePlayerData& player, const Records& records, const Entities& entities,
                const std::function<bool(const Ref<RuntimeShipEquipmentData>&)>& mounted);
/// What a management tab offers to mount: the pieces of `InCamp`, then those of `InLevel`, then the locked ones.
Records Unmounted(const RuntimePlayerData& player, const Records& records, const Entities& entities,
                  const std::string& mountCellType,
                  const std::function<bool(const Ref<RuntimeShipEquipmentData>&)>& mounted);

}  // namespace EquipmentLocation

}  // namespace brinehold
