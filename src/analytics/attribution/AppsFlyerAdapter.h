#pragma once

#include <optional>
#include <string>

#include "analytics/service/AbstractAnalyticsAdapter.h"
#include "platform/core/DateTime.h"

namespace brinehold {

class AppsFlyerSceneComponent;
class FrameControlledTaskTickerComponent;
class Node;

/// An event in the partner's own terms.
struct OrvoAppsFlyerEvent {
    std::string EventName;
    AnalyticsParameters EventValues;
};

/// The attribution partner of this game. It hears of purchases and of the few events that the context names, and its
/// id of this installation is passed on to the maker's back end. Its SDK starts in the frame after `Start`.
class AppsFlyerAdapter : public AbstractAnalyticsAdapter {
public:
    static constexpr char ImplementationId[] = "AppsFlyer";

    AppsFlyerAdapter() : AbstractAnalyticsAdapter("AppsFlyerAdapter") {}

    static DateTime EffectivenessDate() { return DateTime(2021, 8, 1); }

    void Start() override;
    void OnServiceReady() override;
    std::any CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) override;
    void TrackRevenue(int amount, const AnalyticsParameters& parameters) override;
    void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) override;
    void AddConfigFromContext(const std::string&, PayloadProvider) override {}
    void RemoveConfigFromContext(const std::string&) override {}
    void DestroyAnalyticsData() override {}
    std::string GetImplementationId() const override { return ImplementationId; }
    bool IsFullyiOS14Compliant() const override { return true; }
    void Enable(bool isEnabled) override;

    bool CanSkipAppsFlyerInitialization() const { return false; }
    /// Runs the action in the new node's first frame, or at once when the node exists already.
    void CreateAppsFlyerSceneComponentGO(const Action<>& onInitialize);

private:
    using AbstractAnalyticsAdapter::SetConfigFromContext;

    bool SetConfigFromContext();
    void InitializeAppsFlyer();
    void StartAppsFlyer();
    /// False while the SDK has no id yet.
    bool SendAttributionId();
    static bool SendPushNotificationToken() { return true; }

    std::string devKey;
    std::string appId;
    OrderedMap<std::string, std::string> customEventTokenMap;
    std::optional<bool> skipiOSNotificationRegistration = false;
    Handle<Node> sceneObject;
    Handle<AppsFlyerSceneComponent> appsFlyerSceneComponent;
    Handle<FrameControlledTaskTickerComponent> taskManager;
    bool isAttributionIdSent = false;
};

}  // namespace brinehold
