/*
 * Declares the fetching half of a merge trip, which ends with the load off the grid.
 */
#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DragSystem;
class GameEntity;
class LevelPersistentSystem;

/// A worker on the way to fetch one of two twins.
class CrewGotoMerge : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;
    void Update() override;
    void OnExit(const Ref<IFSM>& nextState) override;

private:
    bool IsPairValid() const;
    void MarkPair();
    void PickUp(const Ref<GameEntity>& load);

    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DragSystem> dragSystem;

    // Where the object stood on entry; it is not updated if the object moves.
    Vector3 initFromMergePos;
    // The markers on both objects, refreshed by MarkPair and taken off in OnExit.
    Ref<GameEntity> fromMergeFX;
    Ref<GameEntity> toMergeFX;
};

}  // namespace brinehold
