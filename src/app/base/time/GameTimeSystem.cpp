#include "app/base/time/GameTimeSystem.h"

#include <limits>

#include "platform/async/Time.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

constexpr float SpedUpScale = 50;

struct GameClock {
    float liveScale = 1;
    float savedScale = 1;
};

}  // namespace

float GameTimeSystem::timeScale() {
    return Slot<GameClock>().liveScale;
}

void GameTimeSystem::SetTimeScale(float scale) {
    Slot<GameClock>() = {scale, scale};
}

void GameTimeSystem::Stop() {
    Slot<GameClock>().liveScale = 0;
}

void GameTimeSystem::Resume() {
    SetTimeScale(Slot<GameClock>().savedScale);
}

void GameTimeSystem::Reset() {
    SetTimeScale(1);
}

void GameTimeSystem::SpeedUp() {
    SetTimeScale(SpedUpScale);
}

bool GameTimeSystem::TimeStopped() {
    return timeScale() < std::numeric_limits<float>::denorm_min();
}

float GameTimeSystem::deltaTime() {
    return Time::DeltaTime() * timeScale();
}

float GameTimeSystem::unscaledDeltaTime() {
    return Time::DeltaTime();
}

}  // namespace brinehold
