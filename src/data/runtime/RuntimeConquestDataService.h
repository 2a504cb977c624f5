#pragma once

#include <string>
#include <vector>

#include "data/queries/ICacheHandler.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class GameEntity;
struct RuntimeConquestData;
struct RuntimeZoneObjectData;

/// Knows which parts of the sea the player has conquered. Only the conquered groups are saved; the conquest system
/// works out from them which objects each zone layer has unlocked, and that outlasts `ClearCache`.
class RuntimeConquestDataService : public ICacheHandler {
public:
    Ref<RuntimeConquestData> GetRuntimeConquestData();
    void ClearCache() override { record = nullptr; }

    /// Takes a conquest group's id. False when it was conquered before.
    bool TryAddConqueredObject(const std::string& conqueredObject);
    /// An empty or a repeated layer is reported and changes nothing.
    void AddUnlockedObjectsByZone(const std::string& zoneLayerId, std::vector<std::string> objects);
    /// Forgets every unlocked layer, before the registry is rebuilt for another progress.
    void ClearUnlockedObjects() { unlockedObjectsByZone = {}; }

    bool IsZoneLayerConquered(const std::string& zoneLayerId) const;
    bool IsObjectConquered(const std::string& zoneObjectId, const std::string& zoneLayerId) const;
    bool IsRuntimeZoneObjectConquered(const Ref<RuntimeZoneObjectData>& zoneObject) const;
    /// An entity that belongs to no zone is reported.
    bool IsEntityConquered(const Ref<GameEntity>& entity) const;

private:
    Injected<DatabaseService> databaseService;
    Ref<RuntimeConquestData> record;
    OrderedMap<std::string, std::vector<std::string>> unlockedObjectsByZone;
};

}  // namespace brinehold
