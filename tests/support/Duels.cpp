/*
 * Prepares a player for duels by writing the progression data directly, then enabling the HUD
 * through a command and fetching opponents.
 */
#include "support/Duels.h"

#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "online/pvp/PvpService.h"
#include "support/Player.h"

namespace brinehold {

void UnlockPvp(Player& player) {
    player.PassStarterPackOffer();
    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 5;
    player.RunCommand("ui_enable_pvp_hud");
    player.Get<PvpService>().FetchOpponents({});
    // The service is asked afresh on each check, until its list has an entry.
    player.WaitUntil("the rivals", [&] { return !player.Get<PvpService>().currentMatchmakingOpponents.empty(); });
}

}  // namespace brinehold
