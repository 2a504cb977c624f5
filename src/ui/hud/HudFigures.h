#pragma once

#include <cstddef>
#include <optional>
#include <tuple>

#include "platform/inject/Injected.h"

namespace brinehold {

class DataBindingService;
class DataProviderSystem;
class RuntimeCrewDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;

/// Copies the level, the crew, the hull, the reputation and the management dot from the player's records to the binding
/// tree. It is asked in every frame, so it formats and writes only what has changed.
class HudFigures {
public:
    void Update();
    /// The next update writes everything.
    void Reset() { shown = {}; }

private:
    struct Shown {
        std::optional<int> shipLevel;
        /// On board, available, and room for.
        std::optional<std::tuple<std::size_t, std::size_t, int>> crew;
        /// Current and maximum.
        std::optional<std::tuple<float, float>> shipHp;
        std::optional<int> currentReputation;
        /// Crew members, equipment and figureheads that the player has not seen.
        std::optional<std::tuple<std::size_t, std::size_t, std::size_t>> newItems;
    };

    void UpdateLevel();
    void UpdateCrew();
    void UpdateShipHp();
    void UpdateReputation();
    void UpdateManagementDot();

    Injected<DataBindingService> dataBinding;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeCrewDataService> crewService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<RuntimeShipDataService> shipService;
    Shown shown;
};

}  // namespace brinehold
