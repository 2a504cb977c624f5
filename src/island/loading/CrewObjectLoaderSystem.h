#pragma once

namespace brinehold {

/// Puts the player's crew into a level.
// TODO(island): everything.
class CrewObjectLoaderSystem {};

}  // namespace brinehold
