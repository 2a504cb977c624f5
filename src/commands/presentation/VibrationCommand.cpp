/*
 * Vibrates the device only while the audio service reports that vibration is enabled.
 */
#include "commands/presentation/VibrationCommand.h"

#include "entities/audio/AudioService.h"
#include "platform/device/Device.h"

namespace brinehold {

void VibrationCommand::ExecuteBodyCommand(const CommandArguments& /*run*/) {
    if (audioService->IsVibrationEnabled()) {
        Device::Vibrate();
    }
}

}  // namespace brinehold
