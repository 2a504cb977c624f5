#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounts/experiments/VeskMessages.h"
#include "framework/http/HttpData.h"
#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

/// The game's own client of the parent company's experiment service. The start-up asks it for the oldest version of
/// the game that may still be played.
class VeskService : public virtual LifetimeOwner {
public:
    enum class VeskEnvironment { Unset = 0, Development = 1, Staging = 2, Production = 3 };

    using Experiments = std::optional<std::vector<std::string>>;

    struct ExperimentDataResponse {
        std::optional<VeskAssignmentsError> error;
        std::string experiment;
        std::string variant;
        JsonValue variables;

        JSON_RECORD(ExperimentDataResponse, error, experiment, variant, variables);
    };

    struct AssignmentsResponse {
        std::vector<ExperimentDataResponse> data;
        /// Empty exactly when the fetch worked.
        std::string error;

        JSON_RECORD(AssignmentsResponse, data, error);
    };

    // The names of settings.
    static constexpr char HALVORN_APP_ID[] = "halvorn.appId";
    static constexpr char HALVORN_SECRET[] = "halvorn.secret";
    static constexpr char HALVORN_SEED[] = "halvorn.seed";

    /// Goes on without the cross-game id when that cannot be had. The start-up's tests override this.
    virtual Task<AssignmentsResponse> FetchAssignments(std::vector<std::string> explicitExperiments);
    /// A failure of the call comes back in the answer's `error`.
    Task<AssignmentsResponse> GetAssignments(std::optional<std::string> hxid, Experiments experiments,
                                             VariantMap attributes, VeskEnvironment environment,
                                             bool includeGameWideExperiments);

    static std::string GetPlatform() { return "android"; }
    static VeskEnvironment GetEnvironment() { return VeskEnvironment::Production; }
    /// The first dotted number in the system's description of itself.
    static std::string GetOSVersion();
    static std::string GetEnvironmentString(VeskEnvironment environment);
    static HttpHeaderMap MakeHeaders(const std::optional<std::string>& hxid);
};

}  // namespace brinehold
