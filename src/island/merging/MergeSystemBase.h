#pragma once

#include <string>
#include <vector>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureHandlers.h"
#include "commands/dispatch/CommandCallback.h"
#include "island/grid/GridPicker.h"
#include "island/grid/LostProperty.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GameEntity;
class GridService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class TutorialService;
struct MergeComboData;

/// What the two merge modes share: following the carried object, and trading the inputs of a merge for its outputs.
class MergeSystemBase : public IDragHandler, public IEventListener<Ref<GameEntity>> {
public:
    MergeSystemBase();

    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;
    bool HandleDragStart(Vector3 screenPos) override;

    /// An object whose order has been filled and paid is never merged away.
    static bool HasOrderInProgress(const GameEntity& entity);
    static bool ArePartners(const GameEntity& selected, const GameEntity& target, const MergeComboData& combo);

protected:
    /// Where the outputs of a merge appear, and the cell that they make for.
    struct Place {
        Vector3 position;
        Ref<GameEntity> cell;
    };

    /// Some copies of one object.
    struct Batch {
        std::string objectId;
        int count = 1;
        std::string vfx;
    };

    bool IsCarrying() const;
    /// The combination by which the carried object merges with what stands on the cell, or none.
    Ref<MergeComboData> ComboFor(const Ref<GameEntity>& cell) const;

    /// Destroys the inputs and spawns the outputs. When not one finds room, the inputs go back and the result is false.
    bool Replace(const std::vector<Ref<GameEntity>>& inputs, const Batch& outputs, const Place& place,
                 const CommandAction& onSpawned = {});
    /// Returns whether any of them found room.
    bool Spawn(const Batch& batch, const Place& place, const CommandAction& onSpawned = {});
    void SpawnBonus(const std::string& objectId, int count, const Place& place);
    static void AnnounceMerged(const std::string& objectId, const std::string& typeId);
    void Finish(const MergeComboData& combo, const Place& place);

    Injected<DataProviderSystem> dataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<GridService> gridService;
    GridPicker picker;

    Ref<GameEntity> dragged;

private:
    bool IsSureToFit(const std::string& objectId) const;
    void Consume(const std::vector<Ref<GameEntity>>& inputs);
    void RecordFigurehead(const Ref<GameEntity>& spawned);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
    Injected<FactoryGUI> factoryGUI;
    LostProperty lostProperty;
};

}  // namespace brinehold
