#pragma once

#include <string>
#include <utility>

#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
struct GridObjectData;

/// How much a resource generator makes in one turn of its timer, and how much it holds.
class IslandResourceGeneratorHudHelper {
public:
    /// Both as decimal text; the rate is "0" when the timer's command is missing.
    std::pair<std::string, std::string> GetProductionRateAndCapacity(const GridObjectData& gridObjectData);

private:
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
