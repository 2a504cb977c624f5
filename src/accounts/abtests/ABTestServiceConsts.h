#pragma once

#include <cstdint>

namespace brinehold::ABTestServiceConsts {

inline constexpr char ServiceModuleName[] = "AB-API";
inline constexpr char SdkVersion[] = "4.2.2";

inline constexpr char ConfigKey[] = "sttg/abservice/config";
inline constexpr char CurrentTestKey[] = "sttg/abservice/abconfig";
inline constexpr char HistoryKey[] = "sttg/abservice/abtest_history";

inline constexpr std::int64_t DefaultRegisterTimeLimitSeconds = 43200;
inline constexpr float DefaultTimeoutSeconds = 15;

namespace ContextKeys {

inline constexpr char Name[] = "ctx/abservice";
inline constexpr char ForceDisable[] = "forcedisable";
inline constexpr char RegisterTimeLimit[] = "registertestcalltimelimit";
inline constexpr char ImplementationPolicy[] = "testimplementationpolicy";
inline constexpr char Implementations[] = "testimplementations";
inline constexpr char Timeout[] = "abservicetimeoutvalue";

}  // namespace ContextKeys

namespace UserType {

inline constexpr char New[] = "NEW_USER";
inline constexpr char Existing[] = "EXISTING_USER";

}  // namespace UserType

/// The state of a test on the server. Only `Aborted` and `UsersReleased` take players out of it.
namespace TestStatus {

inline constexpr char Draft[] = "DRAFT";
inline constexpr char Published[] = "PUBLISHED";
inline constexpr char Stopped[] = "STOPPED";
inline constexpr char Completed[] = "COMPLETED";
inline constexpr char LimitReached[] = "LIMIT_REACHED";
inline constexpr char Expired[] = "EXPIRED";
inline constexpr char Aborted[] = "ABORTED";
inline constexpr char UsersReleased[] = "USERS_RELEASED";

}  // namespace TestStatus

/// The state of one player in a test.
namespace InstanceStatus {

inline constexpr char Assigned[] = "ASSIGNED";
inline constexpr char Accepted[] = "ACCEPTED";
inline constexpr char Rejected[] = "REJECTED";

}  // namespace InstanceStatus

/// Why the client does not take a test. The text is both the error's message and the reason that the server is given.
struct Refusal {
    int code;
    const char* text;
};

inline constexpr Refusal InvalidJson{904, "INVALID_JSON"};
inline constexpr Refusal InvalidVariant{905, "INVALID_VARIANT"};
inline constexpr Refusal NoImplementation{906, "NO_CLIENT_TEST_INSTANCE_IMPL"};
inline constexpr Refusal ForcedToReject{906, "CLIENT_FORCED_TO_REJECT"};
inline constexpr char AlreadyInTest[] = "ALREADY_IN_TEST";

inline constexpr char PayloadTestKey[] = "test_key";
inline constexpr char PayloadVariantKey[] = "variant_key";

}  // namespace brinehold::ABTestServiceConsts
