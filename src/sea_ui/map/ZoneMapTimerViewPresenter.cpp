/*
 * Counts a waiting time down on the chart, from the value and place given to SetData until an
 * Update takes it below zero and hides the node; OnDespawn also folds the balloon, so a reused
 * item starts closed.
 */
#include "sea_ui/map/ZoneMapTimerViewPresenter.h"

#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneMapTimerViewPresenter);

void ZoneMapTimerViewPresenter::Awake() {
    content->SetActive(false);
    button->onClick.Add(this, [this] { content->SetActive(!content->ActiveSelf()); });
}

void ZoneMapTimerViewPresenter::SetData(Vector2 position, float remainingTimerTime) {
    rectTransform().SetAnchoredPosition(position);
    mapIcon->SetActive(false);
    remainingTime = remainingTimerTime;
    ShowTime();
}

void ZoneMapTimerViewPresenter::SetData(Vector2 position, float remainingTimerTime, const Ref<Sprite>& icon) {
    // The shorter form hides mapIcon, so it has to run before the icon is switched on.
    SetData(position, remainingTimerTime);
    mapIcon->SetActive(true);
    mapIcon->SetSprite(icon);
    mapIcon->SetNativeSize();
}

void ZoneMapTimerViewPresenter::OnDespawn() {
    content->SetActive(false);
    GetNode().SetActive(false);
}

void ZoneMapTimerViewPresenter::Update() {
    // The chart stops the game's clock, so this one runs on the engine's.
    remainingTime -= GameTimeSystem::unscaledDeltaTime();
    // A time of exactly 0 is still shown; below it the node is hidden but stays spawned until the
    // pool takes it back.
    if (remainingTime < 0) {
        GetNode().SetActive(false);
        return;
    }
    ShowTime();
}

void ZoneMapTimerViewPresenter::ShowTime() {
    timerText->SetText(TimeService::GetFormattedTime(remainingTime, /*showSeconds=*/false));
}

}  // namespace brinehold
