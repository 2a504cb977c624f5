#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class GUIService;

/// "OPEN_REVIEW_PANEL": asks for a review, unless the player has given one.
class OpenReviewPanelCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<GUIService> guiService;
};

}  // namespace brinehold
