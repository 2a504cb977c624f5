/*
 * Works out the badges of one island by going through its grid entities and then its saved record,
 * and finds the icon of whoever holds its fort. The entities come first because they decide
 * whether the saved note still counts.
 */
#include "sea_ui/markers/IslandNotifications.h"

#include "app/session/GameBackgroundCalculator.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IGridLevelLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/ResourceGeneratorService.h"
#include "island/persistence/RuntimeLevelDataService.h"

namespace brinehold {

IslandNotifications IslandNotifications::Of(const std::string& levelId, int pirateLevel, bool countsOrders,
                                            IGameDataProvider& gameDataProvider, GameBackgroundCalculator& background,
                                            RuntimeLevelDataService& levelData, ResourceGeneratorService& generators) {
    IslandNotifications found;
    for (const GridEntityInfo& info : gameDataProvider.GridLevelDataProvider().GetGridEntityInfos(levelId)) {
        if (GameUtils::IsResourceContainer(info.EntityType)) {
            found.hasContainers = true;
            // Starts true and one container with room turns it false for good: full, not full,
            // full gives false. It also stays true with no containers at all, which is why
            // ShowsHarvest asks for hasContainers too.
            found.allContainersFull = found.allContainersFull && info.IsContainerFull;
        }
        if (countsOrders && info.HasOrder && info.CooldownTimer <= 0) {
            found.callToAction = true;
        }
        if (info.IsCloud && info.UnlockLevel <= pirateLevel) {
            found.callToAction = true;
        }
        if (info.IsSessionVolatile && info.SessionNumber != background.SessionIndex) {
            found.notificationStale = true;
        }
    }
    Ref<RuntimeLevelData> saved;
    if (levelData.TryGetRunTimeLevelData(levelId, saved) && saved) {
        // Needs the finished loop above, since any one entity from another session makes the note
        // stale.
        if (!found.notificationStale && saved->notificationActive) {
            found.callToAction = true;
        }
        // Without a saved record this stays false, so generators do not hold back the harvest
        // badge.
        found.generatorsNotFull = !generators.IsLevelResourceGeneratorsFull(saved);
    }
    return found;
}

std::string IslandNotifications::FortHolderIcon(const std::string& levelId, bool invaded, bool arena,
                                                const RuntimePlayerData& player, DataProviderSystem& data) {
    // An invaded island must have its entry in tribesInvadedIslands, or at() throws. The invader
    // comes before the arena's own tribe.
    if (invaded) {
        const Ref<TribeData> tribe = data.GetTribeData(player.tribesInvadedIslands.at(levelId).first);
        return tribe ? tribe->fortTribeIcon : std::string();
    }
    const Ref<FortArenaData> fortArena = arena ? data.GetFortArenaData(levelId) : nullptr;
    return fortArena ? fortArena->fortTribeIcon : std::string();
}

}  // namespace brinehold
