#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimeGridObjectData;

/// How the ship mends while the player is away. The catch-up and the notice that foretells it must agree on this.
namespace ShipRepair {

/// On an island its buildings do the work, and on deck the ship itself. 0 anywhere else, and without a save.
float HpPerSecond();
/// What the ship mends by herself when moored, on her own deck; 0 without a saved deck.
float MooredHpPerSecond();
/// The ship as the save of its own deck has it. Empty when that deck was never saved.
Ref<RuntimeGridObjectData> SavedShipObject();

}  // namespace ShipRepair

}  // namespace brinehold
