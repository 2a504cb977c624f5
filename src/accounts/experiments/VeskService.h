#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

/// Fetches the player's experiment assignments.
// TODO(accounts): everything; an entry's error is a `VeskAssignmentsError`. The start-up's tests override the fetch.
class VeskService : public virtual LifetimeOwner {
public:
    struct ExperimentDataResponse {
        std::optional<JsonValue> error;
        std::string experiment;
        std::string variant;
        JsonValue variables;
    };

    struct AssignmentsResponse {
        std::vector<ExperimentDataResponse> data;
        std::string error;
    };

    virtual Task<AssignmentsResponse> FetchAssignments(std::vector<std::string> /*explicitExperiments*/) {
        co_return {};
    }
};

}  // namespace brinehold
