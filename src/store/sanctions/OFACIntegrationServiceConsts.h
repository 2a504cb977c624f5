#pragma once

namespace brinehold::OFACIntegrationServiceConsts {

inline constexpr char ServiceModuleName[] = "OFAC-API";
inline constexpr char SdkVersion[] = "4.3.0";
inline constexpr double DefaultRefreshClientOFACStatusIntervalSeconds = 600.0;
inline constexpr char AnalyticsReportStatueEnabled[] = "enabled";
inline constexpr char AnalyticsReportStatueBlocked[] = "blocked";
inline constexpr char AnalyticsEvent[] = "ofac_iap_status";

namespace Api {
inline constexpr char EndpointRiskService[] = "/riskservice/riskservice";
inline constexpr char ClientKey[] = "orvo";
/// The settings that hold the risk service's address and the key that signs every request to it.
inline constexpr char UrlSetting[] = "ofac.url";
inline constexpr char SharedSecretSetting[] = "ofac.secret";
inline constexpr float HttpTimeout = 5;
}  // namespace Api

namespace HalvornOFACActions {
inline constexpr char Screen[] = "screen";
inline constexpr char Reject[] = "reject";
inline constexpr char Unknown[] = "unknown";
}  // namespace HalvornOFACActions

namespace ErrorReasons {
inline constexpr char MalformedResponse[] = "MALFORMED_RESPONSE";
}  // namespace ErrorReasons

}  // namespace brinehold::OFACIntegrationServiceConsts
