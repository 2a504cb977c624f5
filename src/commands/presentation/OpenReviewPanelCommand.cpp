/*
 * Opens the review panel unless the stored flag says that a review is complete. A flag never
 * stored reads as false.
 */
#include "commands/presentation/OpenReviewPanelCommand.h"

#include "app/base/constants/DataKeys.h"
#include "data/store/DatabaseService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/review_panel.h"

namespace brinehold {

void OpenReviewPanelCommand::ExecuteBodyCommand(const CommandArguments& /*run*/) {
    if (!database->Get<bool>(Constants::DB_KEY_STORE_REVIEW_COMPLETE, false)) {
        guiService->OpenPanelView(Constants::PANEL_ID_REVIEW);
    }
}

}  // namespace brinehold
