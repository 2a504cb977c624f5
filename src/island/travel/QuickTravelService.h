#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class IGameDataProvider;
class LevelLoaderSystem;
class MoveObjectService;
class QuickTravelCostValidatorService;
class RuntimePlayerDataService;
struct LevelDetailsData;

/// Takes the player to an island, or to an object at sea, without sailing there.
///
/// With `loadIsland` the player lands on the level, and without it the ship appears beside it in the current zone. A
/// zone override that is not empty becomes the current zone first.
class QuickTravelService : public LifetimeOwner {
public:
    /// To an object of the current zone.
    void TravelToObject(const std::string& objectId, bool loadIsland, const std::string& zoneLevelIdOverride,
                        bool forceFreeCost);
    /// Goes nowhere when the player cannot pay.
    void TravelToObject(const Ref<LevelDetailsData>& levelDetails, const std::string& costSpentTrackId, bool loadIsland,
                        const std::string& zoneLevelIdOverride, bool forceFreeCost, Action<> onLoadLevel);
    void LoadLevel(const Ref<LevelDetailsData>& levelDetails, bool loadIsland, const std::string& zoneLevelIdOverride,
                   Action<> onLoadLevel);

private:
    void SetSailFrom(const std::string& levelId, Action<> onLoadLevel);

    Injected<QuickTravelCostValidatorService> costValidator;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<MoveObjectService> moveObjectService;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<LevelLoaderSystem> levelLoader;
};

}  // namespace brinehold
