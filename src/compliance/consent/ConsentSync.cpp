/*
 * Reports the stored answers to the server and keeps the list of legal versions the player has
 * met. Each report returns early once its synced flag is set, and the flag is set only when the
 * server confirms, so a failed report goes out again at the next sync. SyncAll drives the reports:
 * the CCPA ones start at once, while the GDPR answer and the legal version wait for the terms to
 * be confirmed. The list of versions is shared by the check before the dialogs, the acceptance and
 * the one-time sync, and reaches the store through AcceptLegalVersions.
 */
#include "compliance/consent/ConsentSync.h"

#include "accounts/user/IUserService.h"
#include "analytics/attribution/AdjustAdapter.h"
#include "analytics/service/IAnalyticsService.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "compliance/core/PersonalDataAccessException.h"
#include "framework/info/ApplicationInfo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/device/Device.h"
#include "store/instruments/IInstrumentsService.h"

namespace brinehold {

using namespace ComplianceServiceConsts;

namespace {

// Turns a refused identifier into an empty one, so that the report can still go out without it.
// Any other exception passes through to the caller.
std::optional<std::string> UnlessRefused(const std::function<std::optional<std::string>()>& readIdentifier) {
    try {
        return readIdentifier();
    } catch (const PersonalDataAccessNotAuthorizedException&) {
        return std::nullopt;
    }
}

}  // namespace

// The accepted versions are read once, here. If they cannot be read the list starts empty, and any
// non-empty version from the server then counts as new.
ConsentSync::ConsentSync(Services services, ConsentStore& store, Ref<Logger> logger)
    : services(std::move(services)),
      store(store),
      logger(std::move(logger)),
      amendedLegalVersions(store.AcceptedLegalVersions()) {}

void ConsentSync::Fill(ComplianceRequest& request) const {
    request.appId = ApplicationInfo::ApplicationId();
    request.appVersion = ApplicationInfo::Version();
    request.platform = RestBaseRequest::PlatformName();
    request.sdkVersion = SdkVersion;
    request.userId = services.user->GetUserId();
    request.language = EnumName(Device::Facts().locale.Language());
}

// The handler holds its own reference to the logger and does not touch this object. It leaves the
// synced flag alone, which is what makes the next sync try again.
IComplianceAdapter::ErrorHandler ConsentSync::WarnOnFailure(std::string warning, Action<bool> onComplete) const {
    return [logger = logger, warning, onComplete](const RestErrorResponse&, const std::string&) {
        logger->Warn("{0}", warning);
        Invoke(onComplete, false);
    };
}

// Call this only after the player has accepted the terms: it reports the acceptance whenever the
// synced flag is unset, without looking at the stored terms status.
void ConsentSync::SyncAll() {
    syncCCPAStatusIfNecessary();
    syncCCPAStatusWithAdjustIfNecessary();
    if (store.Flag(PersistencyTermsOfServiceSynced)) {
        SyncAfterTerms();
        return;
    }
    const auto confirmed = [this](const AcceptToSResponse&, const std::string&) {
        store.SetFlag(PersistencyTermsOfServiceSynced, true);
        SyncAfterTerms();
    };
    Adapter().AcceptToS(NewRequest<AcceptToSRequest>(), confirmed,
                        WarnOnFailure("AcceptToSRequest sync wasn't successful."));
}

void ConsentSync::SyncAfterTerms() {
    syncGDPRStatusIfNecessary();
    if (!store.Flag(PersistencyLegalVersionSyncedOnce)) {
        syncLegalVersionOnce();
    }
}

void ConsentSync::syncGDPRStatusIfNecessary(Action<bool> onComplete) {
    if (store.Flag(PersistencyConsentSynced)) {
        Invoke(onComplete, true);
        return;
    }
    const ConsentStatus status = store.Gdpr();
    logger->Debug("[GDPR] Syncing GDPRConsent Status : {0}", status);
    // With no answer there is nothing to report, which counts as success; the flag stays unset so
    // that a later answer is still sent.
    if (status == ConsentStatus::NoResponse) {
        Invoke(onComplete, true);
        return;
    }
    auto request = NewRequest<ConsentRequest>();
    request.locale = store.Text(PersistencyLastLocale);
    const auto confirmed = [this, status, onComplete](const UserDataResponse&, const std::string&) {
        logger->Debug("[GDPR] {0} GDPRConsent Sync Succeed", status);
        // The player may have answered again while this report was under way.
        if (store.Gdpr() == status) {
            store.SetFlag(PersistencyConsentSynced, true);
        }
        Invoke(onComplete, true);
    };
    if (status == ConsentStatus::Accept) {
        Adapter().AcceptConsent(request, confirmed, WarnOnFailure("AcceptConsent sync failed.", onComplete));
    } else {
        Adapter().DenyConsent(request, confirmed, WarnOnFailure("DenyConsent sync failed.", onComplete));
    }
}

void ConsentSync::syncCCPAStatusIfNecessary(Action<bool> onComplete) {
    if (store.Flag(PersistencyCcpaSynced)) {
        Invoke(onComplete, true);
        return;
    }
    const ConsentStatus status = store.Ccpa();
    logger->Info("Syncing CCPA Status : {0}", status);
    if (status == ConsentStatus::NoResponse) {
        Invoke(onComplete, false);
        return;
    }
    const auto request = NewRequest<CCPAStatusRequest>();
    const auto confirmed = [this, status, onComplete](const UserDataResponse&, const std::string&) {
        logger->Debug("[GDPR] {0} CCPA Sync Succeed", status);
        // Only the answer that was sent may be marked as confirmed. If Accept was sent and the
        // player chose Deny before the reply, the stored status no longer matches, the flag stays
        // unset and the denial goes out with the next sync.
        if (store.Ccpa() == status) {
            store.SetFlag(PersistencyCcpaSynced, true);
        }
        Invoke(onComplete, true);
    };
    if (status == ConsentStatus::Accept) {
        Adapter().AcceptCCPA(request, confirmed, WarnOnFailure("Accept CCPA sync failed.", onComplete));
    } else {
        Adapter().DenyCCPA(request, confirmed, WarnOnFailure("Deny CCPA sync failed.", onComplete));
    }
}

void ConsentSync::syncCCPAStatusWithAdjustIfNecessary() {
    if (store.Flag(PersistencyCcpaAdjustSynced)) {
        return;
    }
    logger->Info("Syncing Deny CCPA Adjust: {0}", store.Ccpa());
    // Adjust is told only about a denial. For any other status the method stops here and leaves
    // the flag unset.
    if (store.Ccpa() != ConsentStatus::Deny) {
        return;
    }
    auto request = NewRequest<CCPAStatusAdjustRequest>();
    const DataAccessLinks& links = services.coreCompliance->PersonalDataAccessService()->DataLinks();
    // The advertising identifier is read only with the player's authorization, while the vendor
    // identifier is tried regardless. Either may still be refused, and the request then goes out
    // without it.
    if (services.coreCompliance->IsIDFAAccessAuthorized()) {
        request.idfa = UnlessRefused([&] { return links.PlatformAdvertisingId(); });
    }
    request.idfv = UnlessRefused([&] { return links.PlatformVendorId(); });
    const auto confirmed = [this](const DenyConsentResponse&, const std::string&) {
        logger->Debug("[GDPR] Deny CCPA Adjust Sync Succeed");
        if (store.Ccpa() == ConsentStatus::Deny) {
            store.SetFlag(PersistencyCcpaAdjustSynced, true);
        }
    };
    Adapter().DenyCCPAAdjust(request, confirmed, WarnOnFailure("Deny CCPA Adjust sync failed."));
}

void ConsentSync::setAdjustEnabled(ConsentStatus status) const {
    const auto adjust =
        RefCast<AdjustAdapter>(services.analytics->GetImplementationById(AdjustAdapter::ImplementationId));
    if (!adjust) {
        logger->Warn("setAdjustEnabled Analytics AdjustAdapter is not found");
        return;
    }
    // Only an explicit denial turns Adjust off; Accept and NoResponse both leave it enabled.
    adjust->Enable(status != ConsentStatus::Deny);
}

void ConsentSync::CheckIfCcpaApplies(Action<bool> onComplete, Action<> onFailed) {
    const auto located = [this, onComplete](const std::string&, const std::string& country,
                                            const std::string& location) {
        // Both parts must match, since "CA" is also the country code of Canada: country "US" with
        // location "CA" gives true, but country "CA" or location "NY" gives false.
        const bool isCalifornian = country == CCPA::CountryUS && location == CCPA::LocationCA;
        logger->Warn("Retrieval of ip and location success. Is USA CA?: {0}.", isCalifornian);
        Invoke(onComplete, isCalifornian);
    };
    const auto failed = [this, onFailed] {
        logger->Warn("Couldn't get ip and location.");
        Invoke(onFailed);
    };
    services.instruments->GetPublicIpAndLocation(Owner(this).Bind(located), Owner(this).Bind(failed));
}

// An empty version means the server named none, so it never counts as an amendment.
bool ConsentSync::IsNewLegalVersion(const std::string& version) const {
    return !version.empty() && !Lists::Contains(amendedLegalVersions, version);
}

void ConsentSync::CheckLegalVersion(Action<bool> onAnswer) {
    const auto answered = [this, onAnswer](const GetLastAmendedLegalResponse& response, const std::string&) {
        const bool isLegalAmended = IsNewLegalVersion(response.version);
        if (isLegalAmended) {
            // Remembered in memory only, until AcceptLegalVersions stores it. Asking again in the
            // same session finds the version in the list and answers false, whereas after a
            // restart without acceptance it is new again.
            amendedLegalVersions.push_back(response.version);
        }
        onAnswer(isLegalAmended);
    };
    const auto failed = [this, onAnswer](const RestErrorResponse&, const std::string& text) {
        logger->Info("Couldn't fetch last amended legal version from server. Error response: {0}", text);
        // A failure counts as "not amended", so the caller gets an answer even when the server
        // gives none.
        onAnswer(false);
    };
    Adapter().GetLastAmendedLegal(NewRequest<GetLastAmendedLegalRequest>(), answered, failed);
}

// Stores the whole list, including versions added since the last acceptance, and returns the one
// added last. The result is empty when no version is known.
std::string ConsentSync::AcceptLegalVersions() {
    if (amendedLegalVersions.empty()) {
        return "";
    }
    store.SetAcceptedLegalVersions(amendedLegalVersions);
    return amendedLegalVersions.back();
}

// Covers a player whose acceptance is known to the server but whose device lacks the current
// version. It fetches that version first and asks for the user's data only if the version is new
// here.
void ConsentSync::syncLegalVersionOnce() {
    const auto answered = [this](const GetLastAmendedLegalResponse& legal, const std::string&) {
        store.SetFlag(PersistencyLegalVersionSyncedOnce, true);
        if (!IsNewLegalVersion(legal.version)) {
            return;
        }
        const auto found = [this, version = legal.version](const GetUserDataResponse& user, const std::string&) {
            AdoptVersionIfAcceptedSince(version, user.userdata.Get("policyAcceptedTime"));
        };
        Adapter().GetUserData(NewRequest<GetUserDataRequest>(), found, WarnOnFailure("GetUserData couldn't fetch.'"));
    };
    Adapter().GetLastAmendedLegal(NewRequest<GetLastAmendedLegalRequest>(), answered,
                                  WarnOnFailure("GetLastAmendedLegal sync wasn't successful."));
}

void ConsentSync::AdoptVersionIfAcceptedSince(const std::string& version, const JsonValue& policyAcceptedTime) {
    const std::optional<DateTime> accepted = DateTime::TryParse(policyAcceptedTime.ToString());
    const std::optional<std::int64_t> amended = Numbers::TryParseInt64(version);
    // The version is itself a time in Unix seconds, and the acceptance must be strictly later. For
    // version "1700000000", an acceptance at 1700000001 adopts it, while one at 1700000000 does
    // not. If either value cannot be parsed, nothing is adopted.
    if (!accepted || !amended || *amended >= accepted->ToUnixSeconds()) {
        return;
    }
    amendedLegalVersions.push_back(version);
    AcceptLegalVersions();
    logger->Debug("Accept Time for TOS is later than version, it will be updated. Accept Time: {0}", *accepted);
}

}  // namespace brinehold
