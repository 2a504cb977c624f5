/*
 * Runs one enabling command for each interface id saved with the player, so that the unlocked
 * parts are shown by the command system and not by code of their own.
 */
#include "island/effects/UIEnablerSystem.h"

#include "app/base/constants/CommandTypes.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"

namespace brinehold {

void UIEnablerSystem::Initialize() {
    // A copy, as the command keeps this list.
    const std::vector<std::string> unlocked = runtimePlayerDataService->GetRuntimePlayerData()->enabledUI;
    for (const std::string& id : unlocked) {
        // The command carries the interface id in its output field.
        const auto command = MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_ENABLE_UI, .output = id});
        commandSystem->Execute({}, command, nullptr);
    }
}

}  // namespace brinehold
