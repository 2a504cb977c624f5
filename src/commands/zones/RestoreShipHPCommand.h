#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class FactoryGUI;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;

/// "RESTORE_SHIP_HP": mends the player's ship. A repair kit is used up only ashore, and only if there was damage.
class RestoreShipHPCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;

    /// The count that mends all damage.
    static constexpr int FullRepair = 4177;

    bool RepairAshore(const CommandArguments& run);
    bool RepairAtSea(int amount);
    /// Returns the new hit points.
    float Repair(int amount, float maxHp, Vector3 textPosition);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
