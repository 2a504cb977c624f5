#pragma once

namespace brinehold {

/// Sent with "hp_changed" whenever a ship's hit points change in battle. The fleet invasion scores enemy damage by it.
struct HpChangedEvent {
    /// The changed ship is the player's.
    bool isPlayer = false;
    /// The damage dealt, as the combat code measured it.
    float hpChangeAmount = 0;
    float newHpTotal = 0;
};

}  // namespace brinehold
