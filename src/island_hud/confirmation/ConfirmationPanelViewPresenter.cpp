/*
 * Shows a question with two buttons and runs the action that belongs to the one pressed. Enabling
 * the panel stops the game clock and disabling it resumes the clock. SetData supplies the texts,
 * the actions and the kind of panel named in analytics, and both buttons end in Answer.
 */
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/time/GameTimeSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"

namespace brinehold {
namespace {

constexpr char TRACK_UI_BUTTON_CONFIRMATION[] = "confirm_button";
constexpr char TRACK_UI_BUTTON_DENIAL[] = "denial_button";
constexpr char TRACK_UI_HC_SPEND_CONFIRMATION_PANEL[] = "hc_spend_confirmation_panel";
constexpr char TRACK_UI_CONFIRMATION_PANEL[] = "confirmation_panel";

}  // namespace

REGISTER_SCRIPT(ConfirmationPanelViewPresenter);

void ConfirmationPanelViewPresenter::Awake() {
    // The lambdas read the stored actions at click time, so they pick up whatever SetData stored
    // last.
    confirmationButton->onClick.Add(this, [this] { Answer(TRACK_UI_BUTTON_CONFIRMATION, confirmationAction); });
    denialButton->onClick.Add(this, [this] { Answer(TRACK_UI_BUTTON_DENIAL, denialAction); });
}

void ConfirmationPanelViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void ConfirmationPanelViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void ConfirmationPanelViewPresenter::SetData(const std::string& title, const std::string& text, Action<> confirmation,
                                             bool isHcSpend, Action<> denial, bool forceContinueGameTime) {
    isHcSpendConfirmationPanel = isHcSpend;
    titleText->SetText(title);
    infoText->SetText(text);
    confirmationAction = std::move(confirmation);
    // Overwritten even when no denial is given, so an earlier question's action cannot linger.
    denialAction = std::move(denial);
    if (forceContinueGameTime) {
        // Undoes the stop made in OnEnable. Called before the panel is enabled, it would be
        // overridden by that stop.
        GameTimeSystem::Resume();
    }
}

// `action` is taken by value, so a SetData call made while it runs can replace the stored actions
// without disturbing it.
void ConfirmationPanelViewPresenter::Answer(const std::string& trackedButton, Action<> action) {
    guiService->ClosePanelView(Constants::PANEL_ID_CONFIRMATION, true);
    AnalyticTracker::SendUiEvent(
        trackedButton, isHcSpendConfirmationPanel ? TRACK_UI_HC_SPEND_CONFIRMATION_PANEL : TRACK_UI_CONFIRMATION_PANEL);
    Invoke(std::move(action));
}

}  // namespace brinehold
