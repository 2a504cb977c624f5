#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/scene/Script.h"
#include "sea/battles/StrongholdArrivalMethod.h"

namespace brinehold {

/// The screen from which a stronghold is attacked.
// TODO(sea_ui): everything.
class StrongholdBattleEnterViewPresenter : public Script {
public:
    void SetData(const std::string& /*strongholdId*/, std::uint64_t /*strongholdUniqueId*/, bool /*quickTravel*/,
                 DateTime /*attackCooldown*/, StrongholdArrivalMethod /*arrivalMethod*/) {}
    void DisableAttackButton() {}
};

}  // namespace brinehold
