/*
 * Requests experiment assignments through the base class's Send and turns the outcome into events:
 * one per entry when entries come back, or a single AssignmentFail without an error code when the
 * request itself fails.
 */
#include "accounts/experiments/HalvornCRMAssignmentService.h"

namespace brinehold {

void HalvornCRMAssignmentService::RequestAssignment(const std::string& reqId, Ref<VariantMap> attributes,
                                                    const std::vector<VariantMap>& assignments) {
    Send({
        .id = reqId,
        .attributes = attributes,
        .assignments = assignments,
        .onEntries = [this, reqId](const auto& entries) { Announce(reqId, entries); },
        .onFailure = [this, reqId] { AssignmentFail.Raise({reqId}); },
    });
}

void HalvornCRMAssignmentService::Announce(const std::string& reqId, const std::vector<VeskAssignmentsData>& entries) {
    for (const VeskAssignmentsData& entry : entries) {
        if (IsAssigned(entry)) {
            // An entry may have a variant but no variables; its event then carries an empty
            // VariableId and VariableData.
            const auto variables = entry.variables.value_or(VeskAssignmentsVariables());
            AssignmentSuccess.Raise({reqId, entry.variant, variables.id, variables.data});
        } else {
            AssignmentFail.Raise({reqId, ErrorCodeOf(entry)});
        }
    }
}

}  // namespace brinehold
