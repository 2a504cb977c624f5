#pragma once

namespace brinehold {

/// The server's side of a fleet invasion battle.
// TODO(online): everything.
class FleetInvasionBattleService {};

}  // namespace brinehold
