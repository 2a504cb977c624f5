#pragma once

/// The context that every service may read, and its keys.
namespace brinehold::CoreConsts::Context {

inline constexpr char Name[] = "ctx/common";
inline constexpr char KeyAppId[] = "appid";

}  // namespace brinehold::CoreConsts::Context
