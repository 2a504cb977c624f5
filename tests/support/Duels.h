#pragma once

#include "platform/async/Task.h"
#include "support/Player.h"

namespace brinehold {

/// Brings the player to a pirate level that duels are open at, past the starter pack's offer, opens the HUD's duel
/// button as Odessa's third chapter does, and waits for the rivals that the ladder offers.
void UnlockPvp(Player& player);

/// Plays on until a call to the game server has its answer, and gives it.
template <class T>
T Finish(Player& player, const Task<T>& task) {
    player.WaitUntil("the server's answer", [&task] { return task.IsCompleted(); });
    return task.Result();
}

}  // namespace brinehold
