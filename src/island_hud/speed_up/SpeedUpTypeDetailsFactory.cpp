/*
 * Maps a speed-up type to a new strategy object: the gem unlock gets the command system and the
 * object's row, the other two get the game config.
 */
#include "island_hud/speed_up/SpeedUpTypeDetailsFactory.h"

#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"

namespace brinehold {

Ref<SpeedUpTypeDetails> SpeedUpTypeDetailsFactory::Create(SpeedUpType type, const Ref<GridObjectData>& gridObjectData) {
    switch (type) {
        case SpeedUpType::HCForceComplete:
            return MakeRef<HcForceCompleteSpeedUpTypeDetails>(*commandSystem, gridObjectData);
        case SpeedUpType::HalveTime:
            return MakeRef<HalveSpeedUpTypeDetails>(dataProvider->GetGameConfig());
        // A type without its own case ends up here too.
        default:
            return MakeRef<ForceCompleteSpeedUpTypeDetails>(dataProvider->GetGameConfig());
    }
}

}  // namespace brinehold
