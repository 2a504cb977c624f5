#pragma once

#include <optional>
#include <string>

#include "platform/core/Variant.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

/// The A/B test that the player is in, and their variant of it. The client writes its own times as Unix seconds.
struct ABTestInstanceData {
    std::string VariantDataAsStr() const { return variantData.ToString(); }
    std::optional<VariantMap> VariantDataAsDict() const;
    ABTestInstanceData Clone() const { return *this; }

    std::string testKey;
    std::string variantKey;
    JsonValue variantData;
    std::string testStatus;
    std::string registerTimestamp;
    std::string leaveTimestamp;
    std::string testStartTimestamp;
    std::string testEndTimestamp;
    std::string testInstanceStatus;
    std::string registerAppVersion;
    std::string registerBuildNumber;
    /// Names the `IABTest` that understands the variant.
    std::string testSlug;

    JSON_RECORD(ABTestInstanceData, testKey, variantKey, variantData, testStatus, registerTimestamp, leaveTimestamp,
                (testStartTimestamp, "startDate"), (testEndTimestamp, "endDate"), testInstanceStatus,
                registerAppVersion, registerBuildNumber, testSlug);
};

}  // namespace brinehold
