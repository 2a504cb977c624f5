/*
 * Builds an opponent's component by looking up the level row of the profile's ship, then the stat
 * set, sails, bowsprit and figurehead, and passing them to UpdateStats with the opponents' hit
 * point multiplier.
 */
#include "sea/combat/OpponentComponentFactory.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/components/OpponentComponent.h"

namespace brinehold {

OpponentComponent OpponentComponentFactory::Create(const Ref<RuntimeProfileData>& profile) {
    OpponentComponent opponent;
    opponent.runtimeProfileData = profile;
    const Ref<LevelDetailsData> deck = dataProvider->GetLevelDetailsData(profile->shipLevelId);
    // The profile is already set here, so a ship without a row still gives a component that leads
    // back to its profile.
    if (!deck) {
        return opponent;
    }
    // A profile may have no figurehead, and UpdateStats then gets null for it.
    const Ref<FigureheadData> figurehead =
        profile->shipFigurehead ? dataProvider->GetFigureheadData(profile->shipFigurehead->Id) : nullptr;
    opponent.UpdateStats(dataProvider->GetZoneObjectStatsData(deck->zoneObjectId),
                         dataProvider->GetCompletedOrderOffGridObjectDataForId(profile->shipSailsId),
                         dataProvider->GetCompletedOrderOffGridObjectDataForId(profile->shipBowspritId), figurehead,
                         dataProvider->GetGameConfig()->pvpOpponentHpDifficultyMultiplier);
    return opponent;
}

}  // namespace brinehold
