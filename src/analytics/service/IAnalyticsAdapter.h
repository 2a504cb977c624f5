/*
 * Sets the contract that lets the analytics service drive different back ends through one list.
 * Calls flow down through the tracking, configuration and lifecycle methods, and session changes
 * flow back up through the inherited events. An adapter also holds a handle to its service, which
 * gives it a way to reach the others.
 */
#pragma once

#include <any>
#include <string>

#include "analytics/service/AnalyticsParameters.h"
#include "analytics/service/SessionEvents.h"
#include "platform/core/Handle.h"

namespace brinehold {

// A forward declaration is enough for the handle. The service's header does the same for this
// class, so neither has to include the other.
class IAnalyticsService;

/// One analytics back end, as the analytics service drives it.
class IAnalyticsAdapter : public virtual LifetimeOwner, public SessionEvents {
public:
    virtual void SetService(Handle<IAnalyticsService> newService) = 0;
    virtual Handle<IAnalyticsService> GetService() const = 0;
    // The concrete type inside the std::any is the adapter's own, so a reader must cast to exactly
    // that type.
    virtual std::any CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) = 0;
    virtual void TrackRevenue(int amount, const AnalyticsParameters& parameters) = 0;
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) = 0;
    // The provider is taken by value, so an adapter can keep its copy after the caller's has gone.
    virtual void AddConfigFromContext(const std::string& key, PayloadProvider data) = 0;
    virtual void RemoveConfigFromContext(const std::string& key) = 0;
    virtual void Start() = 0;
    virtual void Awake() = 0;
    virtual void Destroy() = 0;
    virtual bool IsReady() const = 0;
    virtual std::string GetImplementationId() const = 0;
    virtual void DestroyAnalyticsData() = 0;
    /// Whether it may run whatever the player answered about tracking.
    virtual bool IsFullyiOS14Compliant() const = 0;
    virtual void Enable(bool isEnabled) = 0;
    virtual void OnServiceReady() = 0;
};

}  // namespace brinehold
