#pragma once

#include "platform/async/Time.h"

namespace brinehold {

/// The engine's clocks as the framework's services see them, in seconds.
class IEngineTimeWrapper {
public:
    virtual ~IEngineTimeWrapper() = default;

    virtual float GetRealtimeSinceStartup() const = 0;
    virtual float GetTimeSinceLevelLoad() const = 0;
};

class EngineTimeWrapper : public IEngineTimeWrapper {
public:
    float GetRealtimeSinceStartup() const override { return static_cast<float>(Time::RealTime()); }
    /// The game has one scene, which is as old as the application.
    float GetTimeSinceLevelLoad() const override { return static_cast<float>(Time::ScaledTime()); }
};

}  // namespace brinehold
