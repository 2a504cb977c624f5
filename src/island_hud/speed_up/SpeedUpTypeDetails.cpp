/*
 * Implements the ways to shorten a running timer, each pairing a price with an effect and a
 * tracking name. Two of them write to the remaining time of the entity's timed command, and the
 * third runs a command named in the object's data. Neither CalculateCost nor Execute takes any
 * payment, so charging is up to the caller. The halving rule is also used by the order list
 * countdown, so a change to it affects both.
 */
#include "island_hud/speed_up/SpeedUpTypeDetails.h"

#include <string>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "platform/core/TimeSpan.h"

namespace brinehold {

namespace {

// In seconds, and compared with the result of halving, not with the time before it.
constexpr float ShortestHalvedTime = 31;

}  // namespace

SpeedUpTypeDetails::SpeedUpTypeDetails(SpeedUpType type, std::string trackingType)
    : Type(type), DefaultSpendHCTrackingType(std::move(trackingType)) {}

ForceCompleteSpeedUpTypeDetails::ForceCompleteSpeedUpTypeDetails(Ref<GameConfig> gameConfig)
    : SpeedUpTypeDetails(SpeedUpType::ForceComplete, Constants::ANALYTIC_COMPLETE_TIME),
      gameConfig(std::move(gameConfig)) {}

void ForceCompleteSpeedUpTypeDetails::Execute(const Ref<GameEntity>& entity) {
    // The entity must have a timed command, which is accessed without a check.
    entity->timedCommand().remainingTime = TimeIsUp;
}

int ForceCompleteSpeedUpTypeDetails::CalculateCost(const Ref<GameEntity>& entity) const {
    // The price depends on the time left, so it has to be asked for before Execute overwrites that
    // time.
    return GameUtils::ConvertToHardCurrency(gameConfig, TimeSpan::FromSeconds(entity->timedCommand().remainingTime), 1);
}

HalveSpeedUpTypeDetails::HalveSpeedUpTypeDetails(Ref<GameConfig> gameConfig)
    : SpeedUpTypeDetails(SpeedUpType::HalveTime, "halve_time"), gameConfig(std::move(gameConfig)) {}

float HalveSpeedUpTypeDetails::Halved(float seconds) {
    const float half = seconds * 0.5f;
    // Exactly the limit is kept: 62 seconds become 31, while 61 would become 30.5 and end the
    // timer. Repeated use therefore finishes: 200, 100, 50, then TimeIsUp.
    return half < ShortestHalvedTime ? TimeIsUp : half;
}

void HalveSpeedUpTypeDetails::Execute(const Ref<GameEntity>& entity) {
    TimedCommandComponent& timer = entity->timedCommand();
    timer.remainingTime = Halved(timer.remainingTime);
}

int HalveSpeedUpTypeDetails::CalculateCost(const Ref<GameEntity>& /*entity*/) const {
    // A flat price, however much time the halving saves.
    return gameConfig->timerSpeedUpGobalHC;
}

HcForceCompleteSpeedUpTypeDetails::HcForceCompleteSpeedUpTypeDetails(CommandSystem& commandSystem,
                                                                     Ref<GridObjectData> gridObjectData)
    : SpeedUpTypeDetails(SpeedUpType::HCForceComplete, "expire_complete_time"),
      commandSystem(commandSystem),
      gridObjectData(std::move(gridObjectData)) {}

void HcForceCompleteSpeedUpTypeDetails::Execute(const Ref<GameEntity>& entity) {
    // The timer is not touched here; what happens is up to the configured command.
    commandSystem.Execute({}, gridObjectData->onPremiumUnlockCommand, entity);
}

int HcForceCompleteSpeedUpTypeDetails::CalculateCost(const Ref<GameEntity>& /*entity*/) const {
    return gridObjectData->hardCurrencyPrice;
}

// Execute does not check for an empty command itself, so this has to be asked first. A missing
// command is reported along with the object's id.
bool HcForceCompleteSpeedUpTypeDetails::Validate() const {
    if (gridObjectData->onPremiumUnlockCommand.empty()) {
        ErrorReporting::RecordException("[SPEED UP] Missing Command",
                                        gridObjectData->objectId + " has no premium unlock command");
        return false;
    }
    return true;
}

}  // namespace brinehold
