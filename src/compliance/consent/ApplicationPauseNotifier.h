#pragma once

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Event.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Tells when the application goes to the background and when it comes back.
class ApplicationPauseNotifier : public Script {
public:
    Event<bool /*paused*/> OnApplicationPauseStatus;

private:
    void Awake() override {
        Slot<FrameLoop>().pauseChanged.Add(this, [this](bool paused) { OnApplicationPauseStatus.Raise(paused); });
    }
};

}  // namespace brinehold
