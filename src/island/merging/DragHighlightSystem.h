#pragma once

#include <string>
#include <vector>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class EntityFactory;
class GameEntity;
class GridService;

/// While an object is carried, marks the cells that it would cover and those on which it has a special use: slots on
/// the ship, farm land for a seed, and dead land for a healer.
class DragHighlightSystem : public IInitializeSystem,
                            public IExecuteSystem,
                            public ITearDownSystem,
                            public IDragHandler,
                            public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3 screenPos) override { return HandleDragEnd(screenPos); }

    /// Makes a marker that lies just above the cell or object.
    static Ref<GameEntity> Mark(EntityFactory& factory, const std::string& templateId, const Ref<GameEntity>& place);

protected:
    virtual void ShowMergesFor(const Ref<GameEntity>& entity) = 0;

    Injected<EntityFactory> entityFactory;

private:
    void ShowSlots(const std::string& cellType);
    void ShowFarmLand();
    void ShowDeadLand();
    void ClearFootprint();
    void ClearAllHighlights();

    Injected<GridService> gridService;

    Ref<GameEntity> dragged;
    Ref<GameEntity> draggedOnCell;
    std::vector<Ref<GameEntity>> dragHighlights;
};

}  // namespace brinehold
