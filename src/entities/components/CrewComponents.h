#pragma once

#include <string>
#include <vector>

#include "island/fsm/FSMTransition.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class IFSM;
struct CrewMemberData;

/// A pirate who walks about the island.
struct CrewMemberComponent {
    Ref<CrewMemberData> data;
    /// The point that the pirate walks towards.
    Vector3 movePosition;
    /// What is being harvested.
    Ref<GameEntity> target;
    /// The object that the pirate fetches, and the twin that it is carried to.
    Ref<GameEntity> fromMerge;
    Ref<GameEntity> toMerge;
    std::string description;
    std::string name;
    int age = 0;
};

/// An entity's state machine.
struct FSMComponent {
    Ref<IFSM> currenState;
    /// Shared by every entity with the same kind of machine.
    Ref<std::vector<FSMTransition>> transitions = MakeRef<std::vector<FSMTransition>>();
};

}  // namespace brinehold
