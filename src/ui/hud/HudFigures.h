#pragma once

#include <cstddef>
#include <optional>

#include "platform/inject/Injected.h"

namespace brinehold {

class BlackMarketSystem;
class DataBindingService;
class DataProviderSystem;
class RuntimeCrewDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;

/// Copies the level (and whether it opens the reputation gauge), the crew, the hull, the reputation and the management
/// dot from the player's records to the binding tree. It is asked in every frame, so it formats and writes only what
/// has changed.
class HudFigures {
public:
    void Update();
    /// The next update writes everything.
    void Reset() { shown = {}; }

private:
    /// Each is empty until its first write.
    struct Shown {
        std::optional<int> shipLevel;
        std::optional<std::size_t> activeCrewMemberCount;
        std::optional<std::size_t> availableCrewMemberCount;
        std::optional<int> shipCrewSize;
        std::optional<float> currentShipHp;
        std::optional<float> maxShipHp;
        std::optional<int> currentReputation;
        /// Crew members, equipment and figureheads that the player has not seen.
        std::optional<std::size_t> newCrewMemberCount;
        std::optional<std::size_t> newEquipmentCount;
        std::optional<std::size_t> newFigureheadCount;
    };

    void UpdateLevel();
    void UpdateCrew();
    void UpdateShipHp();
    void UpdateReputation();
    void UpdateManagementDot();

    Injected<BlackMarketSystem> blackMarket;
    Injected<DataBindingService> dataBinding;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeCrewDataService> crewService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<RuntimeShipDataService> shipService;
    Shown shown;
};

}  // namespace brinehold
