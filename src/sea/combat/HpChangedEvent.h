#pragma once

namespace brinehold {

/// Told on "hp_changed" whenever a shot, a ram, a reflection or a heal changes a ship's hit points, so that scores and
/// PvP damage can follow every change.
struct HpChangedEvent {
    /// The change concerns the player's own ship.
    bool isPlayer = false;
    float hpChangeAmount = 0;
    float newHpTotal = 0;
};

}  // namespace brinehold
