#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class GUIService;
class RuntimePlayerDataService;

/// "ENABLE_UI": switches the view "panel.view" on for good.
class EnableUICommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
