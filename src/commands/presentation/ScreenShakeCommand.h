#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class CameraService;

/// "SCREEN_SHAKE": shakes the camera. The output is "Small", "Medium" or "Large".
class ScreenShakeCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<CameraService> cameraService;
};

}  // namespace brinehold
