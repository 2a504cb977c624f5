#pragma once

#include <string>

namespace brinehold {

/// A captain who has not chosen a name yet has an empty one, or "-" in the profiles that the server keeps.
bool IsUnnamed(const std::string& name);

/// The name to show for a captain: their own, or the game's word for one without a name.
std::string ShownPlayerName(const std::string& name);

}  // namespace brinehold
