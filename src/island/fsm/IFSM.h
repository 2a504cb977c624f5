#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// A state of an entity's state machine. One object serves one entity for one stay in the state.
class IFSM {
public:
    virtual ~IFSM() = default;

    /// `previousState` is none for the state that an entity starts in.
    virtual void OnEnter(const Ref<IFSM>& previousState) = 0;
    virtual void Update() = 0;
    virtual void OnExit(const Ref<IFSM>& nextState) = 0;

    /// What it means is up to the provider that made the state.
    int id = 0;
    Ref<GameEntity> entity;
};

}  // namespace brinehold
