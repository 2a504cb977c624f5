/*
 * Works out the ship's repair rate from where the player is, using level data, live island
 * entities or the ship object saved with her deck. `HpPerSecond` picks the source, and
 * `MooredHpPerSecond` gets its rate through `SavedShipObject`. Nothing is cached here: each call
 * looks the records up again, and a missing one yields 0 or an empty result.
 */
#include "app/session/ShipRepair.h"

#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/GridComponents.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/inject/Injected.h"

namespace brinehold {

float ShipRepair::HpPerSecond() {
    const Injected<DataProviderSystem> dataProvider;
    const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = player ? dataProvider->GetLevelDetailsData(player->currentLevelId) : nullptr;
    if (!level) {
        return 0;
    }
    if (level->isIsland) {
        // Adds up the healers that exist as entities at the moment of the call. Rates of 0.5 and
        // 1.5 give 2, and an island without such entities gives 0.
        return Lists::Sum(Contexts::sharedInstance().game.GetEntities(GameMatcher::HpRegeneration),
                          [](const Ref<GameEntity>& healer) { return healer->hpRegeneration().hpPerSecond; });
    }
    return level->isShip ? MooredHpPerSecond() : 0;
}

// The save tells only which object the ship is; the rate comes from the data for its id. The
// player need not be on deck for this to work.
float ShipRepair::MooredHpPerSecond() {
    const Ref<RuntimeGridObjectData> saved = SavedShipObject();
    const Ref<GridObjectData> ship = saved ? Injected<DataProviderSystem>()->GetGridObjectData(saved->id) : nullptr;
    return ship ? ship->hpPerSecond : 0;
}

Ref<RuntimeGridObjectData> ShipRepair::SavedShipObject() {
    const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
    const Ref<RuntimeLevelData> deck =
        player ? Injected<RuntimeLevelDataService>()->GetRuntimeLevelData(player->currentShipLevelId) : nullptr;
    if (!deck) {
        return nullptr;
    }
    return Lists::FindFirst(deck->runtimeGridObjects, [](const Ref<RuntimeGridObjectData>& object) {
        return object->typeId == Constants::OBJECT_TYPE_SHIP;
    });
}

}  // namespace brinehold
