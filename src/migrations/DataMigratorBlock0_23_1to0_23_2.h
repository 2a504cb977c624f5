#pragma once

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeLevelDataService;
class RuntimeShipDataService;

/// A figurehead in the ship's hold is also an object on the grid of some level. Older saves let the two drift apart:
/// one figurehead listed several times, entries for figureheads that are gone, and some left on a ship the player no
/// longer sails. This block keeps one entry per figurehead, the one the player can really reach.
class DataMigratorBlock0_23_1to0_23_2 : public DataMigratorBlock {
public:
    /// A level whose id holds this is a ship's deck.
    static constexpr char SHIP_KEY_WORD[] = "ship";

    void Execute() override;

private:
    void CleanUpFigureheadData();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
};

}  // namespace brinehold
