#pragma once

#include <string>

namespace brinehold {

class Player;

/// What the cloud-save journeys look at and do on the side.

/// The state that the cloud save's panel was left in; empty before it was ever opened.
std::string CloudPanelState(Player& player);
/// Whether the player's save in the cloud holds exactly this much gold.
bool CloudHasGold(Player& player, int gold);
/// Logs the other installation in to the owner's account and restarts it, as a second device of the same player.
void UseAccountOf(Player& owner, Player& other);

}  // namespace brinehold
