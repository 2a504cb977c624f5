#pragma once

#include <string>
#include <string_view>

#include "island/fsm/IFSM.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CrewFSMProvider;
class DataProviderSystem;
class EntityFactory;
class FSMSystem;
class GameEntity;
class GridService;
struct CrewMemberComponent;

/// What every state of a pirate can do. States only choose where to walk; `CrewControlSystem` does the moving.
class CrewStateBase : public IFSM {
public:
    void Update() override {}
    void OnExit(const Ref<IFSM>&) override {}

protected:
    CrewMemberComponent& Member() const;
    /// The state that sends an event which moves the pirate on has been left when this returns.
    void Send(std::string_view worldEvent) const;
    void Animate(std::string_view trigger) const;
    void StandStill() const;
    void WalkTo(Vector3 point) const;
    float SqrDistanceTo(Vector3 point) const;
    bool HasArrivedAt(Vector3 point) const;
    /// Whether a touch anywhere on the figure finds the pirate, as on what they hold out to the side, rather than on
    /// the body alone.
    void TakeTouchesOnTheWholeFigure(bool whole) const;

    /// Keeps an effect on the object, and makes it first if need be. An empty id shows nothing.
    void Mark(Ref<GameEntity>& effect, const std::string& vfxId, const GameEntity& object) const;
    static void Unmark(Ref<GameEntity>& effect);

    Injected<DataProviderSystem> dataProvider;
    Injected<GridService> gridService;

private:
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<EntityFactory> entityFactory;
    Injected<FSMSystem> fsmSystem;
};

}  // namespace brinehold
