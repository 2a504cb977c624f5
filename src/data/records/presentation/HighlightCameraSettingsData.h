#pragma once

#include <string>

#include "app/base/values/FloatVector3.h"
#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How the camera closes in on one object. Times are in seconds.
struct HighlightCameraSettingsData {
    std::string id;
    float zoomTime = 0;
    float positionTime = 0;
    float panelShowDelay = 0;
    float backgroundFadeDelay = 0;
    FloatVector3 equipmentPositionOffset;
    float equipmentPadding = 0;

    JSON_RECORD(HighlightCameraSettingsData, id, zoomTime, positionTime, panelShowDelay, backgroundFadeDelay,
                equipmentPositionOffset, equipmentPadding);
};

TABLE_ROOT(HighlightCameraSettingsDataRoot, HighlightCameraSettingsData);

}  // namespace brinehold
