#pragma once

#include <string>
#include <vector>

#include "accounts/experiments/AbstractVeskService.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"

namespace brinehold {

/// A priced bundle that an experiment offers the player.
struct CRMOffer {
    std::string ExperimentId;
    std::string Id;
    std::string OfferType;
    std::string BundleId;
    std::string Name;
    bool IsOneTime = false;
    TimeSpan Duration;
    std::string OfferedItems;
    int Price = 0;
    float Savings = 0;
    std::string Description;
    std::string ImageLink;
    std::string Currency;
    std::string Data;
};

struct OfferRequestSuccessEventArgs {
    std::string RequestId;
    std::vector<CRMOffer> Offers;
};

struct OfferRequestFailEventArgs {
    std::string RequestId;
    /// Empty unless the server gave one.
    std::string ErrorCode;
};

/// In both requests `attributes` gains the server's, and each of `assignments` is {"experiment": name}.
class ICRMOfferService : public virtual IService {
public:
    /// Raises one event for each entry of the answer.
    virtual void RequestOffer(const std::string& reqId, Ref<VariantMap> attributes,
                              const std::vector<VariantMap>& assignments) = 0;
    /// Raises one event for all the experiments whose name contains `experimentFilterId`.
    virtual void RequestGameWideOffer(const std::string& reqId, const std::string& experimentFilterId,
                                      Ref<VariantMap> attributes, const std::vector<VariantMap>& assignments) = 0;

    Event<const OfferRequestFailEventArgs&> OfferRequestFail;
    Event<const OfferRequestSuccessEventArgs&> OfferRequestSuccess;
};

/// Turns the player's assignments into offers.
class HalvornCRMOfferService : public AbstractVeskService, public ICRMOfferService {
public:
    HalvornCRMOfferService()
        : AbstractVeskService(
              "Orvanto.Framework.Services.HalvornCRMOfferService",
              {.disabled = "Server user attributes is disabled. Will try to get offer without server attributes.",
               .unavailable = "Could not get server attributes response data from server. Will try to get offer "
                              "without server attributes."}) {}

    void RequestOffer(const std::string& reqId, Ref<VariantMap> attributes,
                      const std::vector<VariantMap>& assignments) override;
    void RequestGameWideOffer(const std::string& reqId, const std::string& experimentFilterId,
                              Ref<VariantMap> attributes, const std::vector<VariantMap>& assignments) override;

private:
    void AnnounceEach(const std::string& reqId, const std::vector<VeskAssignmentsData>& entries);
    void AnnounceTogether(const std::string& reqId, const std::string& filter,
                          const std::vector<VeskAssignmentsData>& entries);
};

}  // namespace brinehold
