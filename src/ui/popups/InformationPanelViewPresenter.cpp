/*
 * Shows a short text with an OK button, which closes the panel and then runs the caller's
 * callback.
 */
#include "ui/popups/InformationPanelViewPresenter.h"

#include <utility>

#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"

namespace brinehold {

REGISTER_SCRIPT(InformationPanelViewPresenter);

void InformationPanelViewPresenter::Awake() {
    okButton->onClick.Add(this, [this] { OnOk(); });
}

void InformationPanelViewPresenter::SetData(const std::string& text, Action<> callback) {
    infoText->SetText(text);
    // Replaced on each call, so a notice without a callback doesn't run the previous one's.
    callbackOnOk = std::move(callback);
}

void InformationPanelViewPresenter::OnOk() {
    guiService->ClosePanelView(Constants::PANEL_ID_INFORMATION, true);
    Invoke(callbackOnOk);
}

}  // namespace brinehold
