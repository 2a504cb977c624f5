#pragma once

#include "data/records/enums/SpeedUpType.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class SpeedUpTypeDetails;
struct GridObjectData;

/// Makes the strategy for each way of speeding a timer up.
class SpeedUpTypeDetailsFactory {
public:
    /// An unknown type ends the timer. Only `HCForceComplete` needs the object's row.
    Ref<SpeedUpTypeDetails> Create(SpeedUpType type, const Ref<GridObjectData>& gridObjectData);

private:
    Injected<CommandSystem> commandSystem;
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
