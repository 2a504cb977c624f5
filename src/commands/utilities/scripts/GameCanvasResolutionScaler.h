#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class CameraService;

/// Once the game has started, makes its canvas keep the reference height on a wide screen and the width on any other.
class GameCanvasResolutionScaler : public Script, public IEventListener<> {
public:
    void Receive(const std::string& eventId) override;

private:
    void Awake() override;
    void OnDestroy() override;

    Setting<bool> isActive{this, "isActive"};
    Injected<CameraService> cameraService;
};

}  // namespace brinehold
