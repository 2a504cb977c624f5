/*
 * Fills a shared notice with its title, text and button caption, and on confirmation closes it
 * before running the caller's action.
 */
#include "ui/popups/NotificationPanelViewPresenter.h"

#include <utility>

#include "app/base/time/GameTimeSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/notification_panel.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(NotificationPanelViewPresenter);

void NotificationPanelViewPresenter::Awake() {
    confirmationButton->onClick.Add(this, [this] { OnConfirmation(); });
}

void NotificationPanelViewPresenter::SetData(const std::string& title, const std::string& text,
                                             const std::string& buttonText, Action<> confirmation,
                                             bool forceContinueGameTime) {
    titleText->SetText(title);
    infoText->SetText(text);
    confirmationButtonText->SetText(buttonText.empty() ? ScriptLocalization::General::Ok() : buttonText);
    // Overwritten even when none is given, so an action from an earlier notice can't run again.
    confirmationAction = std::move(confirmation);
    // The clock resumes as soon as the notice is filled, not when the player confirms. Without the
    // flag it isn't touched.
    if (forceContinueGameTime) {
        GameTimeSystem::Resume();
    }
}

void NotificationPanelViewPresenter::OnConfirmation() {
    guiService->ClosePanelView(Constants::PANEL_NOTIFICATION, true);
    Invoke(confirmationAction);
}

}  // namespace brinehold
