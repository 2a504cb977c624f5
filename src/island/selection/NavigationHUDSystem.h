#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class ObjectSelectorHUDSystem;
class SceneSystem;
struct SceneObjectHUDData;

/// Steps the selection through a group of objects, such as the ship and its parts, for the arrows and tabs of a HUD.
class NavigationHUDSystem {
public:
    void Setup(const std::string& objectId);
    /// Both pass over members that are absent or have no order.
    void CycleForward() { Cycle(1); }
    void CycleBack() { Cycle(-1); }
    void SelectComponent(const std::string& typeId);
    void SelectHud(const Ref<GameEntity>& entity);

    Ref<GameEntity> GameEntityForID(const std::string& typeId) const;
    /// How many members of the group are in the level.
    int GetAvailableHUDsForGroup(const std::vector<std::string>& group) const;

    Ref<SceneObjectHUDData> objectHUDData;
    std::vector<std::string> navigationGroup;
    int currentHUDIndex = 0;
    /// The tab that was chosen last.
    int selectedComponentIndex = 0;

private:
    void Cycle(int step);
    bool TrySelect(const std::string& typeId);

    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
