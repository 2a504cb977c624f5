#pragma once

#include <string>
#include <vector>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimeLevelDataService;
class RuntimePlayerDataService;

/// "TRIGGER_CLOUD_SAVE": the game's ordinary save. It writes the player's records and every level that has changed,
/// and uploads them unless the payload says not to.
class TriggerCloudSaveCommand : public BaseCommand {
public:
    static constexpr char SAVE_TO_CLOUD_PAYLOAD[] = "saveToCloud";

private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    std::vector<std::string> KeysToSave();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
};

}  // namespace brinehold
