/*
 * Turns the output into a shake type by name and passes it to the camera. An empty output is
 * silently ignored.
 */
#include "commands/presentation/ScreenShakeCommand.h"

#include <optional>
#include <string>

#include "analytics/errors/ErrorReporting.h"
#include "data/records/commands/CommandData.h"
#include "data/records/enums/CameraShakeType.h"
#include "entities/cameras/CameraService.h"

namespace brinehold {

void ScreenShakeCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const std::string& output = run.commandData->output;
    if (output.empty()) {
        return;
    }
    if (const std::optional<CameraShakeType> shake = TryParseEnum<CameraShakeType>(output)) {
        cameraService->ScreenShake(*shake);
    } else {
        // A name that matches no type is logged with its text, so that the command data can be
        // corrected, and nothing shakes.
        ErrorReporting::RecordLog("[Screen Shake] Unable to parse CameraShakeType from command data output: " + output +
                                  ". Ensure you have command data correct");
    }
}

}  // namespace brinehold
