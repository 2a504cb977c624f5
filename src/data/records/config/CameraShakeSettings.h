#pragma once

#include "data/records/enums/CameraShakeType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How hard and how long the camera shakes for one size of impact.
struct CameraShakeSettings {
    CameraShakeType type = CameraShakeType::Small;
    float magnitude = 0;
    /// How quickly the shake dies down.
    float dampening = 0;
    float duration = 0;

    JSON_RECORD(CameraShakeSettings, (type, "type", JsonField::EnumAsName), magnitude, dampening, duration);
};

}  // namespace brinehold
