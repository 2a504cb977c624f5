#pragma once

namespace brinehold {

/// Keeps the resources in the player's inventory.
// TODO(data): everything.
class InventoryService {};

}  // namespace brinehold
