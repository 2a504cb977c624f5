#pragma once

namespace brinehold {

/// The names that the Facebook client asks Facebook and its configuration for.
namespace FacebookServiceConsts {

/// In the context `SocialNetworkServicesConsts::ContextName`: whether to ask for the player's detailed profile.
inline constexpr char DetailedProfileFlagKey[] = "FacebookDetailedProfileFlag";
inline constexpr char UserFriends[] = "user_friends";
inline constexpr char PublicProfile[] = "public_profile";
inline constexpr char LimitedLoginRefusal[] = "Cannot make the Graph call due the Limited Login active";

}  // namespace FacebookServiceConsts

namespace SocialNetworkServicesConsts {

inline constexpr char SdkVersion[] = "4.4.0";
inline constexpr char ContextName[] = "SocialNetworkService";

}  // namespace SocialNetworkServicesConsts

}  // namespace brinehold
