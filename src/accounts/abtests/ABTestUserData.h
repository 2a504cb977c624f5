#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

struct ABTestInstanceData;

/// A test that the player has left.
struct ABTestInstanceHistoryData {
    ABTestInstanceHistoryData Clone() const { return *this; }

    std::string testKey;
    std::string variantKey;
    std::string registerTimestamp;
    std::string registerAppVersion;
    std::string registerBuildNumber;
    std::string leaveTimestamp;
    std::string leaveAppVersion;
    std::string leaveBuildNumber;
    std::string testSlug;

    JSON_RECORD(ABTestInstanceHistoryData, testKey, variantKey, registerTimestamp, registerAppVersion,
                registerBuildNumber, leaveTimestamp, leaveAppVersion, leaveBuildNumber, testSlug);
};

struct ABTestUserData {
    Ref<ABTestInstanceData> currentInstance;
    std::vector<ABTestInstanceHistoryData> historyData;
};

/// What the A/B test service remembers of its own calls.
struct ABTestConfigData {
    static constexpr std::int64_t Never = -1;

    ABTestConfigData Clone() const { return *this; }

    std::int64_t lastRegisterCalledTimestamp = Never;
    /// Tests that the client left on its own, until the server has acknowledged that.
    std::optional<std::vector<std::string>> forcedExitButNotNotifiedTestKeyList;

    JSON_RECORD(ABTestConfigData, lastRegisterCalledTimestamp, forcedExitButNotNotifiedTestKeyList);
};

}  // namespace brinehold
