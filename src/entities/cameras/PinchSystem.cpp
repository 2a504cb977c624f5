/*
 * Turns a two-finger gesture into a zoom and a shift of the camera through CameraService. The
 * start stores both screen points and the world point between them, and each move measures the
 * spread against the previous call. The check for the interface is made once, at the start, and
 * holds for the whole gesture.
 */
#include "entities/cameras/PinchSystem.h"

#include "app/base/gestures/GestureService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/cameras/CameraService.h"
#include "platform/async/Time.h"
#include "platform/core/Maths.h"
#include "platform/render/world/Camera.h"

namespace brinehold {
namespace {

constexpr float SpringBackSeconds = 0.5f;

}  // namespace

void PinchSystem::Initialize() {
    gameConfig = dataProvider->GetGameConfig();
}

bool PinchSystem::HandlePinchStart(Vector3 first, Vector3 second) {
    isTapOnUI = GestureService::IsOnUI();
    if (isTapOnUI) {
        return true;
    }
    firstScreenPos = first;
    secondScreenPos = second;
    startPos = PointBetweenFingers();
    return false;
}

bool PinchSystem::HandlePinch(Vector3 first, Vector3 second) {
    if (isTapOnUI) {
        return true;
    }
    // Fingers moving from 100 to 120 apart give 20, which lowers the zoom and so brings the view
    // closer.
    const float spread = Vector3::Distance(first, second) - Vector3::Distance(firstScreenPos, secondScreenPos);
    const float zoom = cameraService->Zoom() - spread * gameConfig->cameraZoomSpeed * Time::UnscaledDeltaTime();
    firstScreenPos = first;
    secondScreenPos = second;

    const FloatRange& range = gameConfig->isoCameraStretchedZoomRange;
    cameraService->SetZoom(Maths::Clamp(zoom, range.min, range.max));
    // Reads the finger positions stored just above. If startPos.x is 5 and the point between the
    // fingers is now at 7, the camera moves by -2.
    cameraService->SetPosition(cameraService->activeCamera()->GetNode().Position() + startPos - PointBetweenFingers());
    return false;
}

bool PinchSystem::HandlePinchEnd() {
    if (isTapOnUI) {
        return true;
    }
    const FloatRange& range = gameConfig->isoCameraZoomRange;
    const float allowed = Maths::Clamp(cameraService->Zoom(), range.min, range.max);
    // Clamp returns a zoom within the range unchanged, so the exact comparison starts no needless
    // tween.
    if (allowed != cameraService->Zoom()) {
        cameraService->LerpZoom(allowed, SpringBackSeconds);
    }
    return false;
}

Vector3 PinchSystem::PointBetweenFingers() const {
    return cameraService->activeCamera()->ScreenToWorldPoint((firstScreenPos + secondScreenPos) / 2);
}

}  // namespace brinehold
