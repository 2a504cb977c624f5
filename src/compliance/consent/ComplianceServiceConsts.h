#pragma once

#include <functional>

#include "platform/async/Task.h"

namespace brinehold::ComplianceServiceConsts {

/// Erases the player's data from the device at once. The task ends, within a time-out, with whether their data in the
/// cloud is gone too; only then may the player be told that everything was deleted.
using DeleteDataFromDevice = std::function<Task<bool>()>;

inline constexpr char SdkVersion[] = "4.3.1";
/// Seconds from a deletion until the game quits by itself.
inline constexpr float WaitTimeBeforeClose = 10;

inline constexpr char Context[] = "GDPRClientService";
inline constexpr char ContextHashSecretCode[] = "HashSecretCode";
inline constexpr char ContextGDPRSkipConsentApproval[] = "GDPRSkipConsentApproval";
inline constexpr char ContextCCPASkipConsentApproval[] = "CCPASkipConsentApproval";

inline constexpr char PersistencyTermsOfServiceStatus[] = "data_policy_terms_of_services_status";
inline constexpr char PersistencyTermsOfServiceSynced[] = "terms_of_services_status_synced";
inline constexpr char PersistencyConsentStatus[] = "data_policy_consent_status";
inline constexpr char PersistencyConsentSynced[] = "consent_status_synced";
inline constexpr char PersistencyConsentShowedOnce[] = "data_policy_consent_showed_once";
inline constexpr char PersistencyCcpaStatus[] = "ccpa_status";
inline constexpr char PersistencyCcpaSynced[] = "ccpa_status_synced";
inline constexpr char PersistencyCcpaAdjustSynced[] = "ccpa_status_adjust_synced";
inline constexpr char PersistencyOriginalLocale[] = "data_policy_original_locale";
inline constexpr char PersistencyLastLocale[] = "data_policy_last_locale";
inline constexpr char PersistencyAcceptedLegalVersions[] = "accepted_legal_versions";
inline constexpr char PersistencyLegalVersionSyncedOnce[] = "legal_version_synced_with_server_once";
inline constexpr char PersistencyLastReadAdNetworkList[] = "consent_last_read_ad_network_list";
inline constexpr char PersistencyLastControlledAppVersion[] = "consent_last_controlled_app_version_network_list";

namespace Api {
inline constexpr float HttpTimeout20F = 20;
inline constexpr float HttpTimeout3F = 3;

inline constexpr char EndpointTosAccept[] = "/accept";
inline constexpr char EndpointConsentAccept[] = "/consent/accept";
inline constexpr char EndpointConsentDeny[] = "/consent/deny";
inline constexpr char EndpointCcpaAccept[] = "/ccpa/accept";
inline constexpr char EndpointCcpaDeny[] = "/ccpa/deny";
inline constexpr char EndpointCcpaDenyAdjust[] = "/ccpa/adjust/delete";
inline constexpr char EndpointPersonalDataShowRequest[] = "/personal-data/show";
inline constexpr char EndpointPersonalDataVerifyEmail[] = "/personal-data/verify-email";
inline constexpr char EndpointPersonalDataDeleteRequest[] = "/personal-data/delete";
inline constexpr char EndpointGetUserData[] = "/get-user-data";
inline constexpr char EndpointGetLastAmendedLegal[] = "/legal/amended";
}  // namespace Api

namespace CCPA {
inline constexpr char CountryUS[] = "US";
inline constexpr char LocationCA[] = "CA";
}  // namespace CCPA

/// The names of the settings that hold the legal pages' addresses.
namespace Urls {
inline constexpr char TermsOfService[] = "compliance.termsOfServiceUrl";
inline constexpr char PrivacyPolicy[] = "compliance.privacyPolicyUrl";
inline constexpr char OrvoPrivacyPolicy[] = "compliance.privacyPolicyUrl";
inline constexpr char LegalAds[] = "compliance.legalAdsUrl";
}  // namespace Urls

}  // namespace brinehold::ComplianceServiceConsts
