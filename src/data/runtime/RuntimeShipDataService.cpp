/*
 * Fetches the ship record on first use, rates the ship's strength from it and writes the three
 * results back into that record.
 */
#include "data/runtime/RuntimeShipDataService.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

Ref<RuntimeShipData> RuntimeShipDataService::GetRuntimeShipData() {
    if (!record) {
        record = database->Get<Ref<RuntimeShipData>>(Constants::DB_KEY_SHIP_DATA);
    }
    return record;
}

// The rating is a snapshot: after a change to the record it stays as it was until this runs again.
void RuntimeShipDataService::UpdateShipStrength() {
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    const ShipStrengthData strength = runtimeShipStrengthDataService->CalculateShipStrength(*ship);
    ship->ShipStrength = strength.ShipStrength;
    ship->ShipDPS = strength.ShipDPS;
    ship->ShipResistance = strength.ShipResistance;
}

}  // namespace brinehold
