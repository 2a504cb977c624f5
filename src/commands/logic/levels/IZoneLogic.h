#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace brinehold {

struct RuntimeZoneObjectData;

NAMED_ENUM(ZoneAreaLockStateInfo, Unlocked = 0, ReadyToUnlock = 1, Locked = 2);
NAMED_ENUM(ZoneConqueredStateInfo, NotConquered = 0, ConqueredNotViewed = 1, ConqueredAndViewed = 2);

/// A part of a sea zone that starts out under a cloud.
struct ZoneAreaInfo {
    std::string ZoneLevelId;
    /// Also the name of its layer in the zone's map.
    std::string ZoneAreaId;
    std::string ZoneBossId;
    int UnlockPirateLevel = 0;
    /// Of its cloud.
    Vector3 Position;
    ZoneAreaLockStateInfo LockState = ZoneAreaLockStateInfo::Unlocked;
    ZoneConqueredStateInfo ConqueredState = ZoneConqueredStateInfo::NotConquered;
};

/// An object on the sea map.
struct ZoneEntityInfo {
    std::string EntityId;
    std::uint64_t EntityUniqueId = 0;
    Vector3 Position;
    /// The seconds until its emptied group comes back; -1 for none.
    float CooldownTime = -1;
    /// None before the zone's first save.
    Ref<RuntimeZoneObjectData> ZoneObjectData;
    std::string OpponentId;
};

/// An island, the camp or a stronghold on the sea map.
struct ZoneIslandEntityInfo {
    std::string EntityId;
    Vector3 Position;
    bool IsCamp = false;
    bool isStronghold = false;
};

/// Describes the sea zones for the map. Positions are in the world.
class IZoneDataProvider {
public:
    virtual ~IZoneDataProvider() = default;

    virtual Vector3 PlayerShipPosition() = 0;
    virtual std::string CurrentZoneId() = 0;
    virtual Vector2 GetZoneMapUiSize(const std::string& zoneId) = 0;
    virtual Vector2 GetZoneWorldSize(const std::string& zoneId) = 0;
    virtual ZoneAreaInfo GetZoneAreaInfo(const std::string& zoneId, const std::string& areaId) = 0;
    virtual std::vector<ZoneAreaInfo> GetZoneAreaInfoList(const std::string& zoneId) = 0;
    /// Those of the unlocked areas.
    virtual std::vector<ZoneIslandEntityInfo> GetZoneIslandEntityInfoList(const std::string& zoneId) = 0;
    /// The saved objects that show on the map; before the first save, everything in the unlocked areas.
    virtual std::vector<ZoneEntityInfo> GetZoneEntityInfoList(const std::string& zoneId) = 0;
};

class IZoneLogic : public IZoneDataProvider {
public:
    /// Throws `ArgumentError` unless the area is ready to unlock.
    virtual void UnlockArea(const std::string& zoneId, const std::string& areaId) = 0;
};

}  // namespace brinehold
