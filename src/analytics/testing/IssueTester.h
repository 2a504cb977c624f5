#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Sends a fixed set of test events with made-up values every second of game time, so that a tester can watch each
/// kind of event arrive at the analytics services and check its fields. Only the debug console adds it to a scene.
class IssueTester : public Script {
public:
    void Update() override;

    /// The whole set, once.
    static void SendTestEvents();

private:
    float sinceLastSend = 0;
};

}  // namespace brinehold
