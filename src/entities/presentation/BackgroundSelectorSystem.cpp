/*
 * Swaps the background when a level is loaded. The old one is switched off first, then the new
 * level's template, if it has one, is fetched from the pool and placed: at the middle of the map
 * for a zone, at the origin otherwise.
 */
#include "entities/presentation/BackgroundSelectorSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/factory/FactoryPool.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/scene/Node.h"

namespace brinehold {

void BackgroundSelectorSystem::Initialize() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void BackgroundSelectorSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void BackgroundSelectorSystem::Receive(const std::string&, const std::string& levelId) {
    // Done before the template is looked at, so a level without one ends up with no background.
    if (currentBackground) {
        currentBackground->SetActive(false);
        currentBackground = nullptr;
    }
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    if (level->backgroundTemplate.empty()) {
        return;
    }
    currentBackground = FactoryPool::GetPooled(dataProvider->GetAssetPath(level->backgroundTemplate));
    // A pooled node may still carry the rotation and scale of its last use.
    currentBackground->SetLocalRotation(Quaternion::Identity);
    currentBackground->SetLocalScale(Vector3::One);
    currentBackground->SetPosition(level->isZone ? CenterOfZone(levelId) : Vector3::Zero);
}

Vector3 BackgroundSelectorSystem::CenterOfZone(const std::string& levelId) const {
    const IntVector2 cells = mapProvider->GetMapSize(levelId);
    const FloatVector2 spacing = dataProvider->GetGameConfig()->cartGridSettings.cellSpacing;
    // Half the map's extent on each axis, with z negated as the rows run towards negative z: 20 by
    // 10 cells spaced 2 apart give {20, 0, -10}.
    return {static_cast<float>(cells.x) * 0.5f * spacing.x, 0, -static_cast<float>(cells.y) * 0.5f * spacing.y};
}

}  // namespace brinehold
