#pragma once

#include <string>
#include <vector>

#include "accounts/experiments/AbstractVeskService.h"
#include "platform/core/Event.h"

namespace brinehold {

struct AssignmentSuccessEventArgs {
    std::string RequestId;
    std::string Variant;
    std::string VariableId;
    std::string VariableData;
};

struct AssignmentFailEventArgs {
    std::string RequestId;
    /// Empty unless the server gave one.
    std::string ErrorCode;
};

class ICRMAssignmentService : public virtual IService {
public:
    /// Raises one event for each entry of the answer. `attributes` gains the server's; each of `assignments` is
    /// {"experiment": name}.
    virtual void RequestAssignment(const std::string& reqId, Ref<VariantMap> attributes,
                                   const std::vector<VariantMap>& assignments) = 0;

    Event<const AssignmentFailEventArgs&> AssignmentFail;
    Event<const AssignmentSuccessEventArgs&> AssignmentSuccess;
};

/// Tells which variant of each experiment the player has.
class HalvornCRMAssignmentService : public AbstractVeskService, public ICRMAssignmentService {
public:
    HalvornCRMAssignmentService()
        : AbstractVeskService(
              "Orvanto.Framework.Services.HalvornCRMAssignmentService",
              {.disabled = "Server user attributes is disabled. Will try assignment without server attributes.",
               .unavailable = "Could not get server attributes response data from server. Will try assignment "
                              "without server attributes."}) {}

    void RequestAssignment(const std::string& reqId, Ref<VariantMap> attributes,
                           const std::vector<VariantMap>& assignments) override;

private:
    void Announce(const std::string& reqId, const std::vector<VeskAssignmentsData>& entries);
};

}  // namespace brinehold
