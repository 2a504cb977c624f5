#pragma once

#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Sits on the highlight camera, and holds the timing and the framing of a level-up of equipment.
class HighlightCameraSettings : public Script {
public:
    HighlightCameraSettingsData Values() const;

private:
    Setting<float> zoomTime{this, "zoomTime"};
    Setting<float> positionTime{this, "positionTime"};
    Setting<float> panelShowDelay{this, "panelShowDelay"};
    Setting<float> backgroundFadeDelay{this, "backgroundFadeDelay"};
    /// In units of the camera's orthographic size.
    Setting<Vector3> equipmentPositionOffset{this, "equipmentPositionOffset"};
    /// The share of the picture's height that the piece fills.
    Setting<float> equipmentPadding{this, "equipmentPadding", 1};
};

}  // namespace brinehold
