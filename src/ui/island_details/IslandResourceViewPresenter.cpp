/*
 * Counts one icon's timer down on screen. SetData loads the seconds and both sprites, Update takes
 * the unscaled frame time off them, and OnPause takes off the time spent away. Once nothing is
 * left, Update hides the timer and puts up the completion icon if there is one.
 */
#include "ui/island_details/IslandResourceViewPresenter.h"

#include "app/base/routines/SceneAttachment.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(IslandResourceViewPresenter);

void IslandResourceViewPresenter::SetData(float timer, const Ref<Sprite>& icon, const Ref<Sprite>& completeIcon) {
    currentTimer = timer;
    timerCompleteIcon = completeIcon;
    iconImage->SetSprite(icon);
    timerContainer->SetActive(timer > 0);
    ShowTime();
}

void IslandResourceViewPresenter::Awake() {
    SceneAttachment::ListenPause(this, [this](bool paused) { OnPause(paused); });
}

void IslandResourceViewPresenter::Update() {
    if (currentTimer > 0) {
        currentTimer -= GameTimeSystem::unscaledDeltaTime();
        timerContainer->SetActive(true);
        ShowTime();
    } else if (timerContainer->ActiveSelf()) {
        // The container being active marks an ending not yet handled, so this runs once per timer.
        // A timer of 0 hides the container in SetData and keeps the first icon.
        if (timerCompleteIcon) {
            iconImage->SetSprite(timerCompleteIcon);
        }
        timerContainer->SetActive(false);
    }
}

void IslandResourceViewPresenter::OnPause(bool paused) {
    if (!paused && currentTimer > 0) {
        // Frames don't measure an absence, so it is server time less the last session date: with
        // 90 seconds left, 60 away leave 30.
        const TimeSpan away = timeService->GetServerTime() - playerService->GetRuntimePlayerData()->lastSessionDate;
        currentTimer -= static_cast<float>(away.TotalSeconds());
    }
}

void IslandResourceViewPresenter::ShowTime() {
    timeText->SetText(TimeService::GetFormattedTime(currentTimer, /*showSeconds=*/false));
}

}  // namespace brinehold
