/*
 * Shows the update notice on request and sends the player to the store page.
 */
#include "online_ui/notices/UpdateNotificationPanelViewPresenter.h"

#include "online_ui/notices/StorePage.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(UpdateNotificationPanelViewPresenter);

void UpdateNotificationPanelViewPresenter::Awake() {
    // Hidden until SetupVersionUpdate, which must come after Awake or be undone here.
    versionUpdate->SetActive(false);
    updateButton->onClick.Add(this, [this] { OnUpdateButton(); });
}

void UpdateNotificationPanelViewPresenter::SetupVersionUpdate() {
    versionUpdate->SetActive(true);
}

void UpdateNotificationPanelViewPresenter::OnUpdateButton() {
    StorePage::Open();
}

}  // namespace brinehold
