#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "island/grid/LostProperty.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DragSystem;
class GameEntity;
class MergeSystem;

/// A worker who carries an object to its twin. However the trip ends, a load that still exists is put down.
class CrewCarryMerge : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;
    void Update() override;
    void OnExit(const Ref<IFSM>& nextState) override;

private:
    Injected<MergeSystem> mergeSystem;
    Injected<DragSystem> dragSystem;
    LostProperty lostProperty;

    Vector3 initToMergePos;
    Ref<GameEntity> toMergeFX;
};

}  // namespace brinehold
