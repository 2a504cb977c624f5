#pragma once

#include <optional>
#include <string>

#include "analytics/client/BufferType.h"
#include "analytics/service/AnalyticsParameters.h"
#include "analytics/service/AnalyticsServiceConsts.h"

namespace brinehold::analytics {

struct Event;

enum class Environment { Sandbox = 0, Production = 1 };

/// Who is playing what, and where the records go. The running client shares it, so a change shows in the next record.
class GAConfig {
public:
    static constexpr const char* InternalSDKVersion = AnalyticsServiceConsts::SdkVersion;
    static constexpr char OnlinePayloadKey[] = "o";
    static constexpr char TimestampPayloadKey[] = "t";
    static constexpr char Online[] = "1";
    static constexpr char Offline[] = "0";

    explicit GAConfig(bool setEnvAutomatically = true);

    static std::string Device();
    static std::string OS();
    /// The offset from UTC, such as "-03:00:00".
    static std::string Timezone();
    static std::string SDKVersion() { return InternalSDKVersion; }

    GAConfig& SetApplicationId(std::string id);
    GAConfig& SetUserId(std::string id);
    GAConfig& SetIDFA(std::optional<std::string> id);
    GAConfig& SetIDFV(std::optional<std::string> id);
    GAConfig& SetApplicationVersion(std::string version);
    GAConfig& SetEnvironment(Environment environment);
    GAConfig& SetBufferType(brinehold::BufferType type);
    /// Throws when the key has a provider already.
    GAConfig& AddToPayload(const std::string& key, PayloadProvider valueMethod);
    void SetEnvironmentAutomatically() { Env = Environment::Production; }
    void SetSDKOnline() { IsSDKOnline = Online; }
    void SetSDKOffline() { IsSDKOnline = Offline; }

    std::string AnalyticsEndpoint() const;
    std::string AttributionEndPoint() const;
    std::string GetEventEndPoint(const Event& anEvent) const;

    std::string ApplicationId;
    std::string UserUniqueId;
    std::string ApplicationVersion;
    /// The platform's advertising id and vendor id.
    std::optional<std::string> IDFA;
    std::optional<std::string> IDFV;
    PayloadProviders PayloadAdditions;
    Environment Env = Environment::Production;
    /// Whether the last upload succeeded.
    std::string IsSDKOnline = Online;
    brinehold::BufferType BufferType = brinehold::BufferType::Sync;
};

}  // namespace brinehold::analytics
