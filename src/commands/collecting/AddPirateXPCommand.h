#pragma once

#include <string>

#include "commands/dispatch/BaseCommand.h"
#include "commands/logic/pirate_level/PirateLevelLogic.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GUIService;
class TimeService;

/// "ADD_XP_COMMAND": awards `count` experience at once. The `vfx` that carries it to the level HUD waits its turn
/// among the popups, unless `output` is "FORCED".
class AddPirateXPCommand : public BaseCommand {
public:
    /// The payload's key for what the experience was earned for.
    static constexpr char TARGET_PAYLOAD[] = "target";

protected:
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override;

private:
    /// An award, and the level and experience that it led to.
    struct Gain {
        std::string vfx;
        Vector3 position;
        int amount = 0;
        int targetLevel = 0;
        int targetXp = 0;
    };

    void QueueGain(const Gain& gain);
    void ShowGain(const Gain& gain);

    PirateLevelLogic pirateLevelLogic;
    Injected<GUIService> guiService;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
