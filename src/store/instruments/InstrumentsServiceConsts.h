#pragma once

namespace brinehold::InstrumentsServiceConsts {

inline constexpr char ServiceModuleName[] = "INSTRUMENTS-API";
inline constexpr char SdkVersion[] = "4.0.1";

namespace LocationApi {

inline constexpr char EndpointGetPublicIp[] = "/ip";
inline constexpr char EndpointGetPublicIpAndLocation[] = "/ipAndLocation";
inline constexpr float HttpTimeout = 5;

}  // namespace LocationApi

namespace TimeApi {

inline constexpr char EndpointGetServerTimestamp[] = "/";
inline constexpr float HttpTimeout = 5;

}  // namespace TimeApi

}  // namespace brinehold::InstrumentsServiceConsts
