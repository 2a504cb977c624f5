#pragma once

namespace brinehold::ContextInitializer {

/// The name under which the maker's services know this game.
inline constexpr char ApplicationId[] = "brineholda";

/// Gives the framework's services the game's configuration. A key that is already there keeps its value, so a test can
/// put its own first.
void Initialize();

}  // namespace brinehold::ContextInitializer
