/*
 * Holds what the popups for a missing currency share: it stops the clock while enabled, keeps
 * where the popup was opened from, and reports a refusal before closing. Subclasses supply the
 * closing and the way to the shop; one that overrides Awake must call this one too, or the close
 * button stays unwired.
 */
#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/time/GameTimeSystem.h"

namespace brinehold {

void NoCurrencyConfirmationPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
}

void NoCurrencyConfirmationPanelViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void NoCurrencyConfirmationPanelViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void NoCurrencyConfirmationPanelViewPresenter::SetData(const std::string& originScreenId,
                                                       const std::string& originObjectId) {
    originScreen = originScreenId;
    originObject = originObjectId;
}

void NoCurrencyConfirmationPanelViewPresenter::Setup(const std::string& originScreenId,
                                                     const std::string& originObjectId, bool forceContinueGameTime) {
    SetData(originScreenId, originObjectId);
    if (forceContinueGameTime) {
        // This undoes the stop made in OnEnable, so it has an effect only once the panel is
        // enabled.
        GameTimeSystem::Resume();
    }
}

void NoCurrencyConfirmationPanelViewPresenter::OnCloseButton() {
    AnalyticTracker::SendUiEvent(TRACK_UI_BUTTON_DENIAL, TRACK_UI_CONFIRMATION_PANEL);
    CloseOwnPanel();
}

}  // namespace brinehold
