#pragma once

#include <string>

#include "data/records/config/EquipmentSetting.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GameEntity;
class GridService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
struct FigureheadData;
struct RuntimeShipEquipmentData;

/// What dragging a figurehead does to the ship: on the holder it becomes the active one and is drawn on the bow, and
/// taken off it gives up its boosts. Every operation ignores an object that is no figurehead.
class FigureheadMount : public LifetimeOwner {
public:
    void PickUp(const Ref<GameEntity>& figurehead);
    /// Called while it still stands where it was picked up. Returns the cell that it goes to, which is its own when the
    /// holder has its twin.
    Ref<GameEntity> Drop(const Ref<GameEntity>& figurehead, Ref<GameEntity> cell);
    void Cancel(const Ref<GameEntity>& figurehead);

private:
    void HandleDraggedFigurehead(const GameEntity& figurehead, const Ref<GameEntity>& cell, bool hasNowhereToGo);
    void Mount(const GameEntity& figurehead, const GameEntity& cell, Vector3 textPosition);
    void UpdateFigureheadLocation(const GameEntity& figurehead, const GameEntity& cell);
    void ShowBonuses(const Ref<FigureheadData>& data, Vector3 position);
    void ShowBonus(EquipmentType type, EquipmentSpecialtyType specialty, float bonus, Vector3 position);
    /// An empty id leaves the bow bare.
    void ShowOnShip(const std::string& spriteId);
    bool IsActive(const GameEntity& figurehead) const;
    Ref<RuntimeShipEquipmentData> RecordOf(const GameEntity& figurehead) const;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> atlasService;
    Injected<GridService> gridService;
    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
