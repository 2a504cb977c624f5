/*
 * Holds the settings that describe the player and the app, and works out which address a record is
 * posted to. The setters return the same object, so calls can be chained. The addresses are not
 * stored: they are worked out from the current environment at each request, so a change of
 * environment counts from the next one.
 */
#include "analytics/client/GAConfig.h"

#include <utility>

#include "analytics/client/GAnalytics.h"
#include "analytics/client/records/AppSystemInfo.h"
#include "platform/async/Time.h"
#include "platform/core/Strings.h"
#include "platform/device/Settings.h"

namespace brinehold::analytics {

GAConfig::GAConfig(bool setEnvAutomatically) {
    if (setEnvAutomatically) {
        SetEnvironmentAutomatically();
    }
}

std::string GAConfig::Device() {
    return AppSystemInfo::Current()->DeviceModel();
}

std::string GAConfig::OS() {
    return AppSystemInfo::Current()->OperatingSystem();
}

std::string GAConfig::Timezone() {
    // One reading of the clock serves both sides, so only the offset is left: 12:00 UTC with 09:00
    // local gives -03:00:00.
    const DateTime now = Time::UtcNow();
    return (now.ToLocalTime() - now).ToString();
}

GAConfig& GAConfig::SetApplicationId(std::string id) {
    ApplicationId = std::move(id);
    return *this;
}

GAConfig& GAConfig::SetUserId(std::string id) {
    UserUniqueId = std::move(id);
    return *this;
}

GAConfig& GAConfig::SetIDFA(std::optional<std::string> id) {
    IDFA = std::move(id);
    return *this;
}

GAConfig& GAConfig::SetIDFV(std::optional<std::string> id) {
    IDFV = std::move(id);
    return *this;
}

GAConfig& GAConfig::SetApplicationVersion(std::string version) {
    ApplicationVersion = std::move(version);
    return *this;
}

GAConfig& GAConfig::SetEnvironment(Environment environment) {
    Env = environment;
    return *this;
}

GAConfig& GAConfig::SetBufferType(brinehold::BufferType type) {
    BufferType = type;
    return *this;
}

GAConfig& GAConfig::AddToPayload(const std::string& key, PayloadProvider valueMethod) {
    PayloadAdditions.Add(key, std::move(valueMethod));
    return *this;
}

std::string GAConfig::AnalyticsEndpoint() const {
    // Every value but Production selects the sandbox address.
    return Settings::Get(Env == Environment::Production ? "analytics.url" : "analytics.sandboxUrl");
}

std::string GAConfig::AttributionEndPoint() const {
    // The trailing slash goes first, so a base ending in "/v1/" gives "/v1/id-mapping" without a
    // double slash.
    return Strings::TrimEnd(AnalyticsEndpoint(), "/") + "/id-mapping";
}

std::string GAConfig::GetEventEndPoint(const Event& anEvent) const {
    return GAnalytics::IsAttributionEvent(anEvent) ? AttributionEndPoint() : AnalyticsEndpoint();
}

}  // namespace brinehold::analytics
