#pragma once

namespace brinehold::CRMServiceConsts {

inline constexpr char ServiceModuleName[] = "CRM-API";
inline constexpr char SdkVersion[] = "4.2.2";

namespace Api {

inline constexpr char EndpointRedeemCode[] = "/redeem/code";
inline constexpr char EndpointRedeemGift[] = "/redeem/gift";
inline constexpr char EndpointRedeemGiftValidation[] = "/redeem/gift/status";
inline constexpr char EndpointGetServerUserAttributes[] = "/user-attributes";
inline constexpr char EndpointFetchUserSegments[] = "/user-segmentation/segments";
inline constexpr float HttpTimeout = 15;

namespace RedeemGiftStatus {

inline constexpr char Waiting[] = "WAITING";
inline constexpr char Redeemed[] = "REDEEMED";

}  // namespace RedeemGiftStatus
}  // namespace Api

namespace Context {

inline constexpr char Name[] = "ctx/crmservice";
/// `CRMRedeemCodeHandlers`; the only key that must be there.
inline constexpr char KeyRedeemCodeImplementations[] = "redeemcodeimpl";
/// A `Ref<ICRMServiceRedeemGift>`.
inline constexpr char KeyRedeemGiftImplementation[] = "redeemgiftimpl";
/// The application's id at the experiment service.
inline constexpr char KeyHalvornAppId[] = "halvornappid";
/// `CRMPayloadProducers`.
inline constexpr char KeyPayload[] = "payload";

}  // namespace Context

}  // namespace brinehold::CRMServiceConsts
