/*
 * Keeps a time scale in one shared slot, next to the scale to return to after a stop. After
 * `SetTimeScale(2)`, `Stop` leaves 0 and 2, and `Resume` makes both 2 again.
 */
#include "app/base/time/GameTimeSystem.h"

#include <limits>

#include "platform/async/Time.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

constexpr float SpedUpScale = 50;

struct GameClock {
    float timeScale = 1;
    /// What `Resume` restores.
    float currentTimeScale = 1;
};

}  // namespace

float GameTimeSystem::timeScale() {
    return Slot<GameClock>().timeScale;
}

void GameTimeSystem::SetTimeScale(float scale) {
    Slot<GameClock>() = {scale, scale};
}

void GameTimeSystem::Stop() {
    Slot<GameClock>().timeScale = 0;
}

void GameTimeSystem::Resume() {
    SetTimeScale(Slot<GameClock>().currentTimeScale);
}

void GameTimeSystem::Reset() {
    SetTimeScale(1);
}

void GameTimeSystem::SpeedUp() {
    SetTimeScale(SpedUpScale);
}

bool GameTimeSystem::TimeStopped() {
    // The bound is the smallest positive float, so even a scale of 0.001 still counts as running.
    return timeScale() < std::numeric_limits<float>::denorm_min();
}

float GameTimeSystem::deltaTime() {
    return Time::DeltaTime() * timeScale();
}

float GameTimeSystem::unscaledDeltaTime() {
    return Time::DeltaTime();
}

}  // namespace brinehold
