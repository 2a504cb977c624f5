#pragma once

#include <optional>
#include <vector>

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;

/// A pirate with nothing to do, who walks to some spot at once and thinks about another every few seconds.
class CrewStrolling : public CrewStateBase {
public:
    void Update() override;

protected:
    /// None when there is nowhere to go.
    virtual std::optional<Vector3> ChooseSpot() const = 0;
    /// The squared distance within which a spot counts as reached.
    virtual float ArrivalRange() const = 0;

    /// Where the pirate may stroll, as it was on entering the state.
    std::vector<Ref<GameEntity>> cells;

private:
    float currentThinkTime = 0;
    bool forceWalk = true;
    bool walk = false;
};

}  // namespace brinehold
