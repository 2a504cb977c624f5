/*
 * Converts between object levels and order values, and works out prices in hard currency. An order
 * value is the number of objects per merge raised to the level; both directions are cached per key
 * in one shared slot. Prices are cut to whole numbers, and the ones for skipping time are kept at
 * 1 or more while there is a timer to skip.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "platform/core/Application.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Injected.h"

namespace brinehold {

namespace {

/// Dragging, merging and orders ask for the same few values over and over.
struct OrderValueCaches {
    // Keys hold no trace of the merge setting, so entries are right only while that setting stays
    // the same.
    std::unordered_map<int, int> levelToOrderValueCache;
    std::unordered_map<int, int> orderValueToLevelCache;
};

int Cached(std::unordered_map<int, int>& cache, int key, int (*compute)(int)) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, compute(key)).first->second;
}

float ObjectsPerMerge() {
    return Injected<DataProviderSystem>()->GetGameConfig()->mergeThreeEnabled ? 3 : 2;
}

int ComputeOrderValue(int level) {
    const float value = std::pow(ObjectsPerMerge(), static_cast<float>(level));
    // Level 3 gives 8 with two objects per merge and 27 with three. A power too large for a float
    // becomes infinite and yields 0.
    return std::isfinite(value) ? Numbers::TruncateToInt(value) : 0;
}

int ComputeLevel(int orderValue) {
    // Also keeps zero and negative values away from the logarithm.
    if (orderValue <= 1) {
        return 0;
    }
    // Rounding to single precision is what makes an exact power come out as its exponent.
    const double level = std::log(double{static_cast<float>(orderValue)}) / std::log(double{ObjectsPerMerge()});
    // With three per merge, 243 can come out a hair under 5 in double precision; as a float it is
    // 5 and survives the cut. Values between powers go down: 10 with two per merge is about 3.32,
    // so 3.
    return Numbers::TruncateToInt(static_cast<float>(level));
}

int PriceOfMinutes(const GameConfig& gameConfig, double minutes) {
    // Part minutes are dropped before the rate applies: 2.9 minutes at a rate of 3 cost 6. The
    // product is taken in 64 bits and then limited to the int range, so it cannot wrap around.
    return Numbers::SaturateToInt(std::int64_t{Numbers::TruncateToInt(minutes)} * gameConfig.timeGemConvertion);
}

int PriceOfTimeLeft(float remainingTime, float wholeTime, int fullPrice) {
    // Avoids dividing by zero.
    if (wholeTime == 0) {
        return 1;
    }
    // With 30 of 60 left and a full price of 10, the share is 5 and the price 6. The share is 64
    // bits wide so that adding 1 cannot overflow.
    const std::int64_t share = Numbers::TruncateToInt(remainingTime / wholeTime * static_cast<float>(fullPrice));
    return std::max(Numbers::SaturateToInt(share + 1), 1);
}

}  // namespace

int GameUtils::LevelToOrderValue(int level) {
    return Cached(Slot<OrderValueCaches>().levelToOrderValueCache, level, ComputeOrderValue);
}

int GameUtils::OrderValueToLevel(int orderValue) {
    return Cached(Slot<OrderValueCaches>().orderValueToLevelCache, orderValue, ComputeLevel);
}

int GameUtils::ConvertToHardCurrency(const Ref<GameConfig>& gameConfig, TimeSpan time, float multiplier) {
    const auto price = static_cast<float>(PriceOfMinutes(*gameConfig, time.TotalMinutes()));
    // A multiplier of zero or less means none: a price of 10 becomes 5 with 0.5 but stays 10 with
    // 0.
    return std::max(Numbers::TruncateToInt(multiplier > 0 ? price * multiplier : price), 1);
}

int GameUtils::ConvertToHardCurrency(const Ref<GameConfig>& gameConfig, float minutes) {
    return std::max(PriceOfMinutes(*gameConfig, minutes), 1);
}

int GameUtils::GetHCSpeedUpCost(const Ref<GameEntity>& entity, const Ref<GridObjectData>& gridObjectData) {
    // Nothing to speed up costs 0, whereas a timer costs at least 1.
    if (!entity->hasTimedCommand()) {
        return 0;
    }
    const TimedCommandComponent& timer = entity->timedCommand();
    return PriceOfTimeLeft(timer.remainingTime, timer.maxTime, gridObjectData->hardCurrencyPrice);
}

int GameUtils::GetHCSpeedUpCost(const Ref<GameEntity>& entity, const Ref<OrderListData>& orderListData) {
    // On the entity, completionTime is the time left; on the record it is the whole time.
    return PriceOfTimeLeft(entity->orderList().completionTime, orderListData->completionTime, orderListData->hcCost);
}

int GameUtils::GetHCCostForSC(int scCost, float HCtoSC) {
    // Rounds to the nearest, halves upward: 250 at a rate of 100 is 2.5 and costs 3. Small amounts
    // may cost 0.
    return std::max(Numbers::TruncateToInt(std::round(static_cast<float>(scCost) / HCtoSC)), 0);
}

}  // namespace brinehold
