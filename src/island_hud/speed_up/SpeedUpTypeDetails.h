#pragma once

#include <string>

#include "data/records/enums/SpeedUpType.h"
#include "platform/core/Ref.h"

namespace brinehold {

class CommandSystem;
class GameEntity;
struct GameConfig;
struct GridObjectData;

/// One way of paying gems to shorten an object's timer: what it costs and what it does.
class SpeedUpTypeDetails {
public:
    /// A remaining time at which a timer runs out on its next step.
    static constexpr float TimeIsUp = -1;

    virtual ~SpeedUpTypeDetails() = default;

    virtual void Execute(const Ref<GameEntity>& entity) = 0;
    virtual int CalculateCost(const Ref<GameEntity>& entity) const = 0;
    /// Ask before taking any gems. False, with a report, when they would buy nothing.
    virtual bool Validate() const { return true; }

    const SpeedUpType Type;
    /// What analytics calls a spend of this kind.
    const std::string DefaultSpendHCTrackingType;

protected:
    SpeedUpTypeDetails(SpeedUpType type, std::string trackingType);
};

/// Ends the timer, at a price that falls with the minutes left.
class ForceCompleteSpeedUpTypeDetails : public SpeedUpTypeDetails {
public:
    explicit ForceCompleteSpeedUpTypeDetails(Ref<GameConfig> gameConfig);

    void Execute(const Ref<GameEntity>& entity) override;
    int CalculateCost(const Ref<GameEntity>& entity) const override;

private:
    Ref<GameConfig> gameConfig;
};

/// Halves the timer at a flat price.
class HalveSpeedUpTypeDetails : public SpeedUpTypeDetails {
public:
    explicit HalveSpeedUpTypeDetails(Ref<GameConfig> gameConfig);

    /// Half the time, or `TimeIsUp` when that is too short to be worth another payment.
    static float Halved(float seconds);

    void Execute(const Ref<GameEntity>& entity) override;
    int CalculateCost(const Ref<GameEntity>& entity) const override;

private:
    Ref<GameConfig> gameConfig;
};

/// Buys an object that would otherwise expire: runs its premium unlock at its own price, and leaves the timer alone.
class HcForceCompleteSpeedUpTypeDetails : public SpeedUpTypeDetails {
public:
    HcForceCompleteSpeedUpTypeDetails(CommandSystem& commandSystem, Ref<GridObjectData> gridObjectData);

    void Execute(const Ref<GameEntity>& entity) override;
    int CalculateCost(const Ref<GameEntity>& entity) const override;
    bool Validate() const override;

private:
    CommandSystem& commandSystem;
    Ref<GridObjectData> gridObjectData;
};

}  // namespace brinehold
