#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Variant.h"

namespace brinehold {

/// Hears which campaign brought the installation and which link opened the game. The data is JSON text.
class IAttributionReceiver : public virtual LifetimeOwner {
public:
    using Text = std::optional<std::string>;

    virtual void onConversionDataSuccess(const Text& conversionData) = 0;
    virtual void onConversionDataFail(const Text& error) = 0;
    virtual void onAppOpenAttribution(const Text& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const Text& error) = 0;
};

/// The attribution partner's side, as a slot. Nothing leaves the machine: every installation counts as one that no
/// campaign brought, and events are only noted.
class AttributionClient : public LifetimeOwner {
public:
    using Values = OrderedMap<std::string, std::optional<std::string>>;

    struct SentEvent {
        std::string name;
        Values values;
    };

    /// Nothing for blank text or null. Throws `JsonError` for anything else that is no JSON object.
    static std::optional<VariantMap> ParseCallbackText(std::string_view text);

    /// Throws `ArgumentError` without a developer key.
    void Init(const std::string& developerKey, const std::string& appId, Handle<IAttributionReceiver> newReceiver);
    /// The conversion data follows in the next frame.
    void Start();
    /// Empty before `Start`, and the same in every run.
    const std::string& InstallId() const { return installId; }
    void SendEvent(const std::string& name, const Values& values);
    const std::vector<SentEvent>& SentEvents() const { return sentEvents; }

    std::optional<std::string> customerUserId;

private:
    Handle<IAttributionReceiver> receiver;
    std::string installId;
    std::vector<SentEvent> sentEvents;
};

}  // namespace brinehold
