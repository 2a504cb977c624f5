/*
 * Declares the zone queries and the one operation that unlocks an area. The class caches nothing:
 * each query reads the services anew, so its answer fits the records of that moment. Private
 * helpers turn map rows and cells into the infos that the public methods return.
 */
#pragma once

#include <utility>

#include "commands/logic/levels/IZoneLogic.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ConquestSystem;
class IGameLogic;
class RuntimeConquestDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
struct ZoneMapData;

/// The areas of the sea and what lies in them. Unlocking one is published as a `ZoneAreaUnlockedEvent`.
class ZoneLogic : public IZoneLogic {
public:
    // The game logic is held by reference and has to outlive this object.
    ZoneLogic(IGameLogic& gameLogic, Ref<RuntimeLevelDataService> runtimeLevelDataService)
        : gameLogic(gameLogic), runtimeLevelDataService(std::move(runtimeLevelDataService)) {}

    void UnlockArea(const std::string& zoneId, const std::string& areaId) override;

    Vector3 PlayerShipPosition() override;
    std::string CurrentZoneId() override;
    Vector2 GetZoneMapUiSize(const std::string& zoneId) override;
    Vector2 GetZoneWorldSize(const std::string& zoneId) override;
    ZoneAreaInfo GetZoneAreaInfo(const std::string& zoneId, const std::string& areaId) override;
    std::vector<ZoneAreaInfo> GetZoneAreaInfoList(const std::string& zoneId) override;
    std::vector<ZoneIslandEntityInfo> GetZoneIslandEntityInfoList(const std::string& zoneId) override;
    std::vector<ZoneEntityInfo> GetZoneEntityInfoList(const std::string& zoneId) override;

private:
    // Expects a cell of the zone's map, not a position that is already in the world.
    Vector3 ConvertTiledToWorldPosition(Vector2 cell);
    ZoneAreaLockStateInfo GetZoneAreaLockStateInfo(const ZoneMapData& area);
    ZoneConqueredStateInfo GetZoneAreaConqueredInfo(const ZoneMapData& area);
    // The caller finds the cloud cell, so that a whole list needs just one lookup of the cloud
    // layer.
    ZoneAreaInfo Describe(const ZoneMapData& area, Vector2 cloudCell);
    std::vector<std::string> UnlockedAreas(const std::string& zoneId);
    std::vector<ZoneEntityInfo> DescribeMap(const std::string& zoneId);

    IGameLogic& gameLogic;
    // Gives a zone's record; none means that its entities are described from the map.
    const Ref<RuntimeLevelDataService> runtimeLevelDataService;
    // UnlockArea appends to this service's record, and the lock states and unlocked areas are read
    // from it.
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeConquestDataService> runtimeConquestDataService;
    Injected<ConquestSystem> conquestSystem;
};

}  // namespace brinehold
