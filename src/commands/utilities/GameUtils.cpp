/*
 * Turns tiers into order values and back, as powers and logarithms of the number of objects per
 * merge, and runs callbacks after a delay by binding them to an owner and attaching a waiting
 * routine.
 */
#include "commands/utilities/GameUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/base/routines/SceneAttachment.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Injected.h"

namespace brinehold {

namespace {

float ObjectsPerMerge() {
    return Injected<DataProviderSystem>()->GetGameConfig()->mergeThreeEnabled ? 3 : 2;
}

}  // namespace

int GameUtils::LevelToOrderValue(int level) {
    const float value = std::pow(ObjectsPerMerge(), static_cast<float>(level));
    // With three objects per merge, level 3 gives 27, and with two it gives 8. A power too large
    // for a float gives 0.
    return std::isfinite(value) ? Numbers::TruncateToInt(value) : 0;
}

int GameUtils::OrderValueToLevel(int orderValue) {
    // Also keeps zero and negative values away from the logarithm.
    if (orderValue <= 1) {
        return 0;
    }
    // Rounding to single precision is what makes an exact power come out as its exponent.
    const double level = std::log(double{static_cast<float>(orderValue)}) / std::log(double{ObjectsPerMerge()});
    return Numbers::TruncateToInt(static_cast<float>(level));
}

void GameUtils::DelayedCall(Owner owner, float time, Action<> callback, bool ignoreTimeScale) {
    const Action<> call = owner.Bind([callback = std::move(callback)] { Invoke(callback); });
    SceneAttachment::AttachRoutine(ignoreTimeScale ? WaitForRealSeconds(time, call) : WaitForEngineSeconds(time, call));
}

Routine GameUtils::WaitForEngineSeconds(float time, Action<> callback) {
    co_await WaitSeconds(time);
    Invoke(callback);
}

Routine GameUtils::WaitForRealSeconds(float time, Action<> callback) {
    // A delay of 0 or less skips the wait, whereas the engine-time routine awaits even then.
    if (time > 0) {
        co_await WaitRealSeconds(time);
    }
    Invoke(callback);
}

}  // namespace brinehold
