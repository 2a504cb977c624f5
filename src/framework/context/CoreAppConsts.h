#pragma once

/// The context that the framework fills for itself at its start, and its keys.
namespace brinehold::CoreAppConsts::Context {

inline constexpr char Name[] = "ctx/coreapp";
inline constexpr char KeyOrvoAppId[] = "orvoappid";
inline constexpr char KeyAppRunMode[] = "apprunmode";

}  // namespace brinehold::CoreAppConsts::Context
