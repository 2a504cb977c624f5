#pragma once

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

class Routine;

/// Helpers that commands, rules and screens share.
// TODO(commands): everything but the order values and the delays.
class GameUtils {
public:
    /// What an object of that tier is worth in objects of tier 0.
    static int LevelToOrderValue(int level);
    /// The highest tier that the value pays for.
    static int OrderValueToLevel(int orderValue);

    /// Calls back after `time` seconds, also across a change of level. A real-time delay of 0 calls back at once.
    static void DelayedCall(Owner owner, float time, Action<> callback, bool ignoreTimeScale = false);
    static Routine WaitForEngineSeconds(float time, Action<> callback);
    static Routine WaitForRealSeconds(float time, Action<> callback);
};

}  // namespace brinehold
