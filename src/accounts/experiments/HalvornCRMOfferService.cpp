/*
 * Requests offers through the base class's Send and converts assigned entries into CRMOffers. The
 * two requests differ in what becomes of the entries: RequestOffer raises an event for each, while
 * RequestGameWideOffer filters them and raises one event for the lot. If the request itself fails,
 * both raise a single OfferRequestFail without an error code.
 */
#include "accounts/experiments/HalvornCRMOfferService.h"

#include "framework/logging/Logger.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

CRMOffer ParseOffer(const VeskAssignmentsData& entry) {
    // Without variables the offer keeps only its ExperimentId, and the rest falls to defaults such
    // as price 0.
    const auto variables = entry.variables.value_or(VeskAssignmentsVariables());
    return {
        .ExperimentId = entry.experiment,
        .Id = variables.id,
        .OfferType = variables.offerType,
        .BundleId = variables.bundleId,
        .Name = variables.name,
        .IsOneTime = variables.isOneTime,
        .Duration = TimeSpan::FromSeconds(variables.duration),
        .OfferedItems = variables.items,
        .Price = variables.price,
        .Savings = variables.savings,
        .Description = variables.description,
        .ImageLink = variables.imageLink,
        .Currency = variables.currency,
        .Data = variables.data,
    };
}

}  // namespace

void HalvornCRMOfferService::RequestOffer(const std::string& reqId, Ref<VariantMap> attributes,
                                          const std::vector<VariantMap>& assignments) {
    Send({
        .id = reqId,
        .attributes = attributes,
        .assignments = assignments,
        .onEntries = [this, reqId](const auto& entries) { AnnounceEach(reqId, entries); },
        .onFailure = [this, reqId] { OfferRequestFail.Raise({reqId}); },
    });
}

// The filter is not sent to the service but applied to the answer, so the lambda keeps its own
// copies of reqId and the filter.
void HalvornCRMOfferService::RequestGameWideOffer(const std::string& reqId, const std::string& experimentFilterId,
                                                  Ref<VariantMap> attributes,
                                                  const std::vector<VariantMap>& assignments) {
    Send({
        .id = reqId,
        .attributes = attributes,
        .assignments = assignments,
        .gameWide = true,
        .onEntries = [=, this](const auto& entries) { AnnounceTogether(reqId, experimentFilterId, entries); },
        .onFailure = [this, reqId] { OfferRequestFail.Raise({reqId}); },
    });
}

void HalvornCRMOfferService::AnnounceEach(const std::string& reqId, const std::vector<VeskAssignmentsData>& entries) {
    for (const VeskAssignmentsData& entry : entries) {
        if (IsAssigned(entry)) {
            OfferRequestSuccess.Raise({reqId, {ParseOffer(entry)}});
        } else {
            OfferRequestFail.Raise({reqId, ErrorCodeOf(entry)});
        }
    }
}

void HalvornCRMOfferService::AnnounceTogether(const std::string& reqId, const std::string& filter,
                                              const std::vector<VeskAssignmentsData>& entries) {
    std::vector<CRMOffer> offers;
    std::string lastErrorCode;
    for (const VeskAssignmentsData& entry : entries) {
        // An entry without an experiment name passes the filter. The filter comes before
        // IsAssigned, so errors of filtered entries are neither logged nor reported.
        if (!entry.experiment.empty() && !Strings::Contains(entry.experiment, filter)) {
            logger->Info("Vesk Request Experiment Is Filtered Out : {0}", entry.experiment);
        } else if (IsAssigned(entry)) {
            offers.push_back(ParseOffer(entry));
        } else if (entry.error) {
            lastErrorCode = entry.error->code;
        }
    }
    // One offer is enough for success, and the errors of other entries are then only logged. With
    // no offer the last error counts: codes "A" then "B" give a failure with "B". Entries that
    // were all filtered out, or merely lack a variant, give an empty code.
    if (offers.empty()) {
        OfferRequestFail.Raise({reqId, lastErrorCode});
    } else {
        OfferRequestSuccess.Raise({reqId, offers});
    }
}

}  // namespace brinehold
