#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// A worker on the way to a harvest.
class CrewGotoHarvest : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;
    void Update() override;
    void OnExit(const Ref<IFSM>& nextState) override;

private:
    Ref<GameEntity> harvestTargetVFX;
};

}  // namespace brinehold
