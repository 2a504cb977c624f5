#include "commands/presentation/OpenReviewPanelCommand.h"

#include "app/base/Constants.h"
#include "data/store/DatabaseService.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void OpenReviewPanelCommand::ExecuteBodyCommand(const CommandArguments& /*run*/) {
    if (!database->Get<bool>(Constants::DB_KEY_STORE_REVIEW_COMPLETE, false)) {
        guiService->OpenPanelView(Constants::PANEL_ID_REVIEW);
    }
}

}  // namespace brinehold
