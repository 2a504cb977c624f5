/*
 * Registers the script and copies its settings, as they stand at the moment of the call, into the
 * plain record from which LevelUpScene::Play takes its timing and framing.
 */
#include "commands/equipment/HighlightCameraSettings.h"

#include "data/records/presentation/HighlightCameraSettingsData.h"

namespace brinehold {

REGISTER_SCRIPT(HighlightCameraSettings);

HighlightCameraSettingsData HighlightCameraSettings::Values() const {
    return {.zoomTime = *zoomTime,
            .positionTime = *positionTime,
            .panelShowDelay = *panelShowDelay,
            .backgroundFadeDelay = *backgroundFadeDelay,
            .equipmentPositionOffset = *equipmentPositionOffset,
            .equipmentPadding = *equipmentPadding};
}

}  // namespace brinehold
