#include "sea_ui/hud/MarkerPathDistanceHUD.h"

#include <algorithm>
#include <cmath>

#include "app/base/utils/ScreenUtils.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ZoneComponents.h"
#include "platform/core/Format.h"

namespace brinehold {

REGISTER_SCRIPT(MarkerPathDistanceHUD);

void MarkerPathDistanceHUD::Awake() {
    HUD_Object::Awake();
}

std::string MarkerPathDistanceHUD::FormatDistance(float distance) {
    // The figure was once the bare world distance read as kilometres, so a rock just off screen lay "12.7 km" away.
    // Read at the sea's own scale instead: under a kilometre in whole tens of metres, beyond it in kilometres.
    const float metres = std::max(0.0f, distance) * MetresPerWorldUnit;
    if (metres < 995) {
        return Format("{0} m", static_cast<int>(std::lround(metres / 10)) * 10);
    }
    return Format("{0:F1} km", metres / 1000);
}

void MarkerPathDistanceHUD::UpdateHUD() {
    const bool hasPath = entity && entity->hasMarkerPath();
    const Ref<GameEntity> from = hasPath ? entity->markerPath().from : nullptr;
    const Ref<GameEntity> target = hasPath ? entity->markerPath().target : nullptr;
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!from || !from->hasView() || !target || !target->hasView() || !camera) {
        Container->SetActive(false);
        return;
    }
    const bool offScreen = !Utils::IsRenderedOnScreen(target->position(), *camera);
    if (offScreen) {
        const Vector3 a = from->position();
        const Vector3 b = target->position();
        distanceText->SetText(FormatDistance(std::hypot(b.x - a.x, b.z - a.z)));
    }
    Container->SetActive(offScreen);
}

}  // namespace brinehold
