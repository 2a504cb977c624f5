#pragma once

namespace brinehold {

/// Loads the level of a PvP battle.
// TODO(island): everything.
class PvpLevelLoaderSystem {};

}  // namespace brinehold
