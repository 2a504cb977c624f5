#pragma once

#include <optional>

#include "island/crew/states/CrewStrolling.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

/// A pirate who waits to be hired, and wanders over the free ground.
class CrewNotHired : public CrewStrolling {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;

private:
    std::optional<Vector3> ChooseSpot() const override;
    float ArrivalRange() const override { return 0.1f; }
};

}  // namespace brinehold
