#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class ShipPartObjectLoader;
class ShipPartUpgradeService;

/// "UPDATE_SHIP_PART": fits the next level of the sails, the bow or the cabin, and shows what the ship gains.
class UpdateShipPartCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& run) override;
    void ExecuteBodyCommand(const CommandArguments& run) override;

    static constexpr float SHIP_PART_SCREEN_PADDING_FACTOR = 1.35f;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<ShipPartUpgradeService> shipPartUpgradeService;
    Injected<ShipPartObjectLoader> shipPartObjectLoader;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
