#pragma once

#include <string>

#include "island/grid/LostProperty.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;

/// Gives back what an order was paid in excess: as one object when one has that very value, and else in a crate.
class OrderChange {
public:
    /// `amount` is an order value of the merge chain `typeId`. The change comes out of `source`.
    void Pay(const std::string& typeId, int amount, const Ref<GameEntity>& source) const;

private:
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    LostProperty lostProperty;
};

}  // namespace brinehold
