/*
 * Keeps a cursor, currentHUDIndex, into a list of object ids and opens the selected HUD of the
 * object it lands on. Setup loads the list and must run before the cursor is moved. Cycling and
 * direct choice both go through TrySelect, which rejects objects that can't be shown and otherwise
 * hands over to ObjectSelectorHUDSystem.
 */
#include "island/selection/NavigationHUDSystem.h"

#include <string>
#include <vector>

#include "app/base/LogWrapper.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Lists.h"

namespace brinehold {

void NavigationHUDSystem::Setup(const std::string& objectId) {
    objectHUDData = dataProvider->GetSceneObjectHUDData(objectId);
    navigationGroup = objectHUDData ? objectHUDData->navigationGroup : std::vector<std::string>();
    if (navigationGroup.empty()) {
        LogWrapper::Error("Setup requires an object: " + objectId);
        return;
    }
    currentHUDIndex = Lists::IndexOf(navigationGroup, objectId);
}

void NavigationHUDSystem::Cycle(int step) {
    const int size = static_cast<int>(navigationGroup.size());
    // One full round at most, so a group with no selectable member ends the loop. An empty group
    // never reaches the modulo.
    for (int tried = 0; tried < size; ++tried) {
        const int next = currentHUDIndex + step;
        // Wraps at both ends: with three members, 2 + 1 gives 3 % 3 = 0, and 0 - 1 gives 2.
        currentHUDIndex = next < 0 ? size - 1 : next % size;
        if (TrySelect(navigationGroup.at(currentHUDIndex))) {
            return;
        }
    }
}

void NavigationHUDSystem::SelectComponent(const std::string& typeId) {
    selectedComponentIndex = Lists::IndexOf(navigationGroup, typeId);
    // Choosing the current member again does nothing, so its HUD isn't reset and the camera
    // doesn't move.
    if (selectedComponentIndex != currentHUDIndex) {
        currentHUDIndex = selectedComponentIndex;
        TrySelect(typeId);
    }
}

bool NavigationHUDSystem::TrySelect(const std::string& typeId) {
    const Ref<GameEntity> entity = GameEntityForID(typeId);
    if (!entity || !entity->hasOrderList() || !entity->hasObjectHUD()) {
        return false;
    }
    SelectHud(entity);
    return true;
}

void NavigationHUDSystem::SelectHud(const Ref<GameEntity>& entity) {
    // The reset comes first, as it would otherwise put the newly selected object back to its idle
    // HUD.
    objectSelectorHUDSystem->ResetHUDForAllEntities(/*includeTouched=*/true);
    objectSelectorHUDSystem->ShowSelectedHUDForEntity(entity, /*moveCamera=*/true, /*forceMoveCamera=*/true);
}

Ref<GameEntity> NavigationHUDSystem::GameEntityForID(const std::string& typeId) const {
    return typeId == Constants::OBJECT_TYPE_SHIP ? sceneSystem->GetEntityWithTypeIdOnGrid(typeId)
                                                 : sceneSystem->GetEntityWithTypeId(typeId);
}

int NavigationHUDSystem::GetAvailableHUDsForGroup(const std::vector<std::string>& group) const {
    return Lists::Count(group,
                        [this](const std::string& typeId) { return static_cast<bool>(GameEntityForID(typeId)); });
}

}  // namespace brinehold
