#pragma once

namespace brinehold {

/// Lists what an upgrade of a ship part changes.
// TODO(data): everything.
class ShipPartUpgradeService {};

}  // namespace brinehold
