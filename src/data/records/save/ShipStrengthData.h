#pragma once

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How strong a ship is overall, with the two totals that went into the figure.
struct ShipStrengthData {
    int ShipStrength = 0;
    float ShipDPS = 0;
    float ShipResistance = 0;

    JSON_RECORD(ShipStrengthData, ShipStrength, ShipDPS, ShipResistance);
};

}  // namespace brinehold
