#pragma once

#include <string>
#include <vector>

#include "compliance/api/IComplianceAdapter.h"
#include "compliance/consent/ConsentStore.h"
#include "framework/logging/Logger.h"

namespace brinehold {

class IAnalyticsService;
class IInstrumentsService;
class IMSTLCoreComplianceService;
class IUserService;

/// Reports the player's answers to the compliance API and keeps the accepted legal versions in step with it.
/// Nothing is retried here: a report that fails keeps its flag false and goes out again at a later start.
class ConsentSync : public LifetimeOwner {
public:
    struct Services {
        Ref<IComplianceAdapter> adapter;
        Ref<IUserService> user;
        Ref<IAnalyticsService> analytics;
        Ref<IInstrumentsService> instruments;
        Ref<IMSTLCoreComplianceService> coreCompliance;
    };

    ConsentSync(Services services, ConsentStore& store, Ref<Logger> logger);

    IComplianceAdapter& Adapter() const { return *services.adapter; }
    /// A request that says who is asking.
    template <class Request>
    Request NewRequest() const {
        Request request;
        Fill(request);
        return request;
    }

    /// Sends whatever the server has not confirmed yet.
    void SyncAll();
    void syncGDPRStatusIfNecessary(Action<bool> onComplete = {});
    void syncCCPAStatusIfNecessary(Action<bool> onComplete = {});
    void syncCCPAStatusWithAdjustIfNecessary();
    void setAdjustEnabled(ConsentStatus status) const;
    void CheckIfCcpaApplies(Action<bool> onComplete, Action<> onFailed);

    /// Tells whether the server has a legal version that the player has yet to accept; false when it does not answer.
    void CheckLegalVersion(Action<bool> onAnswer);
    /// Stores every known version as accepted and gives the newest, or an empty text.
    std::string AcceptLegalVersions();

private:
    void Fill(ComplianceRequest& request) const;
    void SyncAfterTerms();
    void syncLegalVersionOnce();
    void AdoptVersionIfAcceptedSince(const std::string& version, const JsonValue& policyAcceptedTime);
    bool IsNewLegalVersion(const std::string& version) const;
    IComplianceAdapter::ErrorHandler WarnOnFailure(std::string warning, Action<bool> onComplete = {}) const;

    Services services;
    ConsentStore& store;
    Ref<Logger> logger;
    /// The accepted versions, followed by a newer one while its notice waits for an answer.
    std::vector<std::string> amendedLegalVersions;
};

}  // namespace brinehold
