#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class FSMProvider;
class GameEntity;

/// Runs the state machines of entities, and moves them from state to state by named events. Each operation returns
/// whether an entity moved.
class FSMSystem : public IExecuteSystem {
public:
    void Execute() override;

    bool SendEvent(const Ref<GameEntity>& entity, std::string_view worldEvent, FSMProvider& fsmProvider);
    /// Without `toAll`, it stops at the first entity that moves.
    bool SendEvent(std::string_view worldEvent, FSMProvider& fsmProvider, bool toAll);
    /// Whatever the transitions say. The entity shows its old state until the new one has been entered.
    bool SetState(Ref<GameEntity> entity, int stateId, FSMProvider& fsmProvider);
};

}  // namespace brinehold
