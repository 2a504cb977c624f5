#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GUIService;
class GameEntity;
class Routine;
struct AIShipComponent;
struct GridObjectData;
struct NamingConfig;

/// Helpers that commands, rules and screens share.
// TODO(commands): everything but the order values and the delays.
class GameUtils {
public:
    static void UpdateGridObjectOrderListVisualDetails(const Ref<GameEntity>& /*orderEntity*/) {}
    /// What an object of that tier is worth in objects of tier 0.
    static int LevelToOrderValue(int level);
    /// The highest tier that the value pays for.
    static int OrderValueToLevel(int orderValue);

    /// Calls back after `time` seconds, also across a change of level. A real-time delay of 0 calls back at once.
    static void DelayedCall(Owner owner, float time, Action<> callback, bool ignoreTimeScale = false);
    static Routine WaitForEngineSeconds(float time, Action<> callback);
    static Routine WaitForRealSeconds(float time, Action<> callback);

    static AIShipComponent* GetAiShipComponent(const Ref<GameEntity>& /*entity*/) { return nullptr; }
    static void RemoveAiShipComponent(const Ref<GameEntity>& /*entity*/) {}
    static void SetChestState(const Ref<GridObjectData>& /*objectDataA*/, const Ref<GameEntity>& /*entity*/) {}
    static void FlashUI(const std::string& /*panelId*/, const std::string& /*viewId*/, GUIService& /*guiService*/,
                        float /*flashLerpLength*/) {}
    static int GetCrewMemberAge() { return 18; }
    static std::string GenerateCrewMemberDescription(const Ref<NamingConfig>& /*namingConfig*/) { return {}; }
    static std::string GenerateShipName(const Ref<NamingConfig>& /*namingConfig*/) { return {}; }
    static int GetSystemMemory() { return 0; }
    static int GetProcessorRatio() { return 0; }
};

}  // namespace brinehold
