#pragma once

#include <vector>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class FactoryGUI;
class OrderListSystem;

/// "HEAL_DEAD_LAND": sends a land healer to the nearest dead land that borders on living land and will take it.
class HealDeadLandCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    std::vector<Ref<GameEntity>> HealableNearestFirst(Vector3 from);
    void UseUp(const CommandArguments& run);

    Injected<OrderListSystem> orderListSystem;
    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
