#pragma once

#include <optional>
#include <string>

#include "island/crew/states/CrewStrolling.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CrewControlSystem;

/// A worker at rest, who looks once for something to merge and then paces the edge of the deck.
class CrewHired : public CrewStrolling {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;
    void Update() override;

private:
    std::optional<Vector3> ChooseSpot() const override;
    /// The spot itself when it lies on the island's ground, else the nearest free ground cell.
    std::optional<Vector3> OnLand(Vector3 spot) const;
    static bool IsLand(const std::string& typeId);
    float ArrivalRange() const override;

    Injected<CrewControlSystem> crewControlSystem;

    /// The two sides of the deck that are paced: its smallest map column and its largest map row.
    int maxColumn = 0;
    int minRow = 0;
    bool executeAutoMerge = false;
};

}  // namespace brinehold
