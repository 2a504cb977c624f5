#pragma once

#include <any>
#include <string>
#include <utility>

#include "analytics/service/AnalyticsParameters.h"
#include "platform/core/Variant.h"

namespace brinehold {

namespace EventTypes {
inline constexpr char TrackEvent[] = "TrackEvent";
inline constexpr char TrackingProviderAttribution[] = "TrackingProviderAttribution";
inline constexpr char TrackingProviderConversion[] = "TrackingProviderConversion";
inline constexpr char TrackingProviderAppOpenAttribution[] = "TrackingProviderAppOpenAttribution";
inline constexpr char AdjustSKANConversionValueUpdate[] = "AdjustSKANConversionValueUpdate";
}  // namespace EventTypes

/// What one adapter tells the others through the analytics service. `Type` says which of the records below it is.
struct AnalyticsImplementationEvent {
    AnalyticsImplementationEvent(std::string implementationId, std::string type, std::any data)
        : ImplementationId(std::move(implementationId)), Type(std::move(type)), Data(std::move(data)) {}
    AnalyticsImplementationEvent(std::string type, std::any data) : Type(std::move(type)), Data(std::move(data)) {}
    virtual ~AnalyticsImplementationEvent() = default;

    std::string ImplementationId;
    std::string Type;
    std::any Data;
};

/// Asks the maker's adapter to track an event.
struct TrackEventRequest : AnalyticsImplementationEvent {
    TrackEventRequest(std::string implementationId, std::string eventName, AnalyticsParameters parameters,
                      bool onlyOnce)
        : AnalyticsImplementationEvent(std::move(implementationId), EventTypes::TrackEvent, {}),
          EventName(std::move(eventName)),
          Parameters(std::move(parameters)),
          OnlyOnce(onlyOnce) {}

    std::string EventName;
    AnalyticsParameters Parameters;
    /// Once for each installation.
    bool OnlyOnce;
};

/// The partner's id of this installation is known.
struct TrackingProviderAttributionEvent : AnalyticsImplementationEvent {
    TrackingProviderAttributionEvent(std::string implementationId, std::string advertisingId)
        : AnalyticsImplementationEvent(std::move(implementationId), EventTypes::TrackingProviderAttribution, {}),
          AdvertisingId(std::move(advertisingId)) {}

    std::string AdvertisingId;
};

/// Which campaign brought the installation.
struct TrackingProviderConversionEvent : AnalyticsImplementationEvent {
    TrackingProviderConversionEvent(std::string implementationId, VariantMap payload)
        : AnalyticsImplementationEvent(std::move(implementationId), EventTypes::TrackingProviderConversion, {}),
          Payload(std::move(payload)) {}

    VariantMap Payload;
};

/// Which link opened the game.
struct TrackingProviderAppOpenAttributionEvent : AnalyticsImplementationEvent {
    TrackingProviderAppOpenAttributionEvent(std::string implementationId, VariantMap payload)
        : AnalyticsImplementationEvent(std::move(implementationId), EventTypes::TrackingProviderAppOpenAttribution, {}),
          Payload(std::move(payload)) {}

    VariantMap Payload;
};

/// The conversion value that ad networks are told has changed.
struct AdjustIOS14SKANConversionValueUpdateEvent : AnalyticsImplementationEvent {
    explicit AdjustIOS14SKANConversionValueUpdateEvent(int conversionValue)
        : AnalyticsImplementationEvent("Adjust", EventTypes::AdjustSKANConversionValueUpdate, {}),
          IOS14SKANConversionValue(conversionValue) {}

    int IOS14SKANConversionValue;
};

}  // namespace brinehold
