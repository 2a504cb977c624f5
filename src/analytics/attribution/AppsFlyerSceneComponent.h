#pragma once

#include <string>

#include "framework/logging/Logger.h"
#include "platform/core/Event.h"
#include "platform/scene/Script.h"
#include "platform/vendors/AttributionClient.h"

namespace brinehold {

class AppsFlyerAdapter;

/// Receives the attribution partner's callbacks, on any thread, and publishes their data on the main thread: as a
/// payload for the other adapters, and as an event for the maker's back end.
class AppsFlyerSceneComponent : public Script, public IAttributionReceiver {
public:
    AppsFlyerSceneComponent();

    static void SetAdapter(Handle<AppsFlyerAdapter> adapter);
    /// Raised in the component's first frame, and then cleared.
    static Event<>& OnInitialize();

    void onConversionDataSuccess(const Text& conversionData) override;
    void onConversionDataFail(const Text& error) override;
    void onAppOpenAttribution(const Text& attributionData) override;
    void onAppOpenAttributionFailure(const Text& error) override;

private:
    void Awake() override;
    void Start() override;

    /// True when the action was run on the main thread in place of the calling one.
    bool RunOnOwnerThreadIfNeeded(const std::string& sender, const Action<>& action) const;
    void PublishConversion(const std::string& conversionData) const;
    void PublishAppOpen(const VariantMap& payload) const;

    Ref<Logger> logger;
};

}  // namespace brinehold
