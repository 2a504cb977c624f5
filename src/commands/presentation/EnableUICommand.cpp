/*
 * Finds a view from a two-part address, activates its node and notes the address in the player's
 * data.
 */
#include "commands/presentation/EnableUICommand.h"

#include <string>
#include <vector>

#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/scene/Script.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void EnableUICommand::ExecuteBodyCommand(const CommandArguments& run) {
    const std::string& address = run.commandData->output;
    const std::vector<std::string> ids = Strings::Split(address, '.');
    // Exactly one dot is expected: "panel.view" gives two parts, while "panel" or "a.b.c" is
    // ignored.
    if (ids.size() != 2) {
        return;
    }
    const Handle<GUIPanelView> panel = guiService->GetPanelView(ids.front());
    const Handle<Script> view = panel ? panel->GetView(ids.back()) : nullptr;
    if (!view) {
        return;
    }
    view->GetNode().SetActive(true);
    // A reference, so that the push below changes the player's record itself. The check keeps
    // repeated runs from adding the address twice.
    std::vector<std::string>& enabled = runtimePlayerDataService->GetRuntimePlayerData()->enabledUI;
    if (!Lists::Contains(enabled, address)) {
        enabled.push_back(address);
    }
}

}  // namespace brinehold
