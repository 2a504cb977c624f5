/*
 * Connects the rating panel's two buttons: one records the review as done and opens the store
 * page, the other only closes the panel.
 */
#include "online_ui/notices/ReviewPanelViewPresenter.h"

#include "app/base/constants/DataKeys.h"
#include "data/store/DatabaseService.h"
#include "online_ui/notices/StorePage.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/review_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ReviewPanelViewPresenter);

void ReviewPanelViewPresenter::Awake() {
    rateButton->onClick.Add(this, [this] { OnRateButton(); });
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
}

void ReviewPanelViewPresenter::OnRateButton() {
    // Records the visit to the store, not a finished review. Closing leaves the key untouched.
    database->Set(Constants::DB_KEY_STORE_REVIEW_COMPLETE, true, /*persist=*/true, /*flush=*/false);
    StorePage::Open();
}

void ReviewPanelViewPresenter::OnCloseButton() {
    guiService->ClosePanelView(Constants::PANEL_ID_REVIEW);
}

}  // namespace brinehold
