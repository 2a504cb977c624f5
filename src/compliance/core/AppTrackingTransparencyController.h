#pragma once

#include "compliance/core/AppTrackingAuthorizationStatus.h"
#include "platform/core/Event.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// A platform's way of asking whether the game may track the player.
class IAppTrackingTransparencyScript : public Script {
public:
    virtual AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const = 0;
    virtual bool IsSupported() const = 0;

    Event<> OnInitialized;
    bool IsInitialized = false;
};

/// For platforms that never ask.
class EmptyAppTrackingTransparencyScript : public IAppTrackingTransparencyScript {
public:
    AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const override {
        return AppTrackingAuthorizationStatus::Authorized;
    }
    bool IsSupported() const override { return false; }

private:
    void Start() override;
};

/// Puts the platform's tracking script into the scene and passes questions on to it.
class AppTrackingTransparencyController : public LifetimeOwner {
public:
    /// Only the first call has any effect.
    void Init(Action<> callback);
    /// Both throw until the callback has run.
    AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const {
        return ReadyScript().TrackingAuthorizationStatus();
    }
    bool IsSupported() const { return ReadyScript().IsSupported(); }
    void Destroy();

private:
    const IAppTrackingTransparencyScript& ReadyScript() const;

    Handle<IAppTrackingTransparencyScript> script;
};

}  // namespace brinehold
