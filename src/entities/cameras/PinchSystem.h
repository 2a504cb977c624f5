#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DataProviderSystem;
struct GameConfig;

/// Zooms the island with two fingers, keeping the ground between them in place. A pinch may stretch the zoom a little
/// beyond its range, and springs back on release. One that begins over the interface is consumed and does nothing.
class PinchSystem : public IInitializeSystem, public IPinchHandler {
public:
    void Initialize() override;

    bool HandlePinchStart(Vector3 first, Vector3 second) override;
    bool HandlePinch(Vector3 first, Vector3 second) override;
    bool HandlePinchEnd() override;

private:
    Vector3 PointBetweenFingers() const;

    Injected<CameraService> cameraService;
    Injected<DataProviderSystem> dataProvider;
    Ref<GameConfig> gameConfig;
    Vector3 startPos;
    Vector3 firstScreenPos;
    Vector3 secondScreenPos;
    bool isTapOnUI = false;
};

}  // namespace brinehold
