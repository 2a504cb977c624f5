#pragma once

#include <string>

#include "framework/rest/RestAdapterData.h"

namespace brinehold::InstrumentsServiceConsts {

inline constexpr char ServiceModuleName[] = "INSTRUMENTS-API";
inline constexpr char SdkVersion[] = "4.0.1";

namespace LocationApi {

inline constexpr char EndpointGetPublicIp[] = "/ip";
inline constexpr char EndpointGetPublicIpAndLocation[] = "/ipAndLocation";
inline constexpr float HttpTimeout = 5;
/// Signs the location answers; a deployment setting.
std::string SharedSecret();
/// The sandbox service for development and tests, the live one for staging and production.
EnvironmentUrlMap UrlMappings();

}  // namespace LocationApi

namespace TimeApi {

inline constexpr char EndpointGetServerTimestamp[] = "/";
inline constexpr float HttpTimeout = 5;
/// The clock does not sign its answers with a secret.
inline constexpr char SharedSecret[] = "";
/// One clock for every environment.
EnvironmentUrlMap UrlMappings();

}  // namespace TimeApi

}  // namespace brinehold::InstrumentsServiceConsts
