#pragma once

#include "platform/core/Handle.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class Camera;

/// Chooses the active camera and moves it.
// TODO(entities): everything.
class CameraService : public virtual ISystem {
public:
    struct Settings {
        Handle<Camera> isometricCamera;
        Handle<Camera> cartesianCamera;
        Handle<Camera> highlightCamera;
    };

    explicit CameraService(const Settings& /*settings*/) {}
};

}  // namespace brinehold
