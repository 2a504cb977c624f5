/*
 * Counts down a wait and then swaps the timer button for a retry button. Setup starts the count,
 * Update runs it and makes the swap, and either button's handler closes the panel.
 */
#include "online_ui/reconnect/ReconnectPanelViewPresenter.h"

#include "app/base/time/TimeService.h"
#include "platform/async/Time.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/reconnect_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ReconnectPanelViewPresenter);

void ReconnectPanelViewPresenter::Awake() {
    retryButton->onClick.Add(this, [this] { OnRetryButton(); });
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
}

void ReconnectPanelViewPresenter::Setup(float timer, Action<> onRetry) {
    // A timer of zero or less still shows the timer button at first; the next Update swaps it.
    currentTime = timer;
    onRetryButton = std::move(onRetry);
    WriteTime();
    retryButton->SetActive(false);
    timerButton->SetActive(true);
}

void ReconnectPanelViewPresenter::Update() {
    if (currentTime > 0) {
        currentTime -= Time::UnscaledDeltaTime();
        WriteTime();
    }
    // Testing the retry button makes the swap happen once per Setup. A last frame may take the
    // time from 0.01 to -0.006, so it is set to 0 and written again.
    if (currentTime <= 0 && !retryButton->GetNode().ActiveSelf()) {
        currentTime = 0;
        WriteTime();
        retryButton->SetActive(true);
        timerButton->SetActive(false);
    }
}

void ReconnectPanelViewPresenter::WriteTime() {
    timerText->SetText(TimeService::GetFormattedTime(currentTime, false));
}

void ReconnectPanelViewPresenter::OnRetryButton() {
    // The action is copied first, as the retry may call Setup and replace the member while it is
    // still running.
    const Action<> retry = onRetryButton;
    if (retry) {
        retry();
    }
    guiService->ClosePanelView(Constants::PANEL_ID_RECONNECT_PANEL);
}

void ReconnectPanelViewPresenter::OnCloseButton() {
    guiService->ClosePanelView(Constants::PANEL_ID_RECONNECT_PANEL);
}

}  // namespace brinehold
