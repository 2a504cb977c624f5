/*
 * Reads a generator's two figures from its data: the rate is the count of its timeout command, the
 * capacity its container storage. A count of 5 and a storage of 40 give "5" and "40".
 */
#include "island_hud/converters/IslandResourceGeneratorHudHelper.h"

#include <string>
#include <utility>

#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"

namespace brinehold {

std::pair<std::string, std::string> IslandResourceGeneratorHudHelper::GetProductionRateAndCapacity(
    const GridObjectData& gridObjectData) {
    // Stays 0 when no timeout command is named or its data is not found.
    int rate = 0;
    if (!gridObjectData.onTimeoutCommand.empty()) {
        if (const Ref<CommandData> refill = dataProviderSystem->GetCommandData(gridObjectData.onTimeoutCommand)) {
            rate = refill->count;
        }
    }
    return {std::to_string(rate), std::to_string(gridObjectData.containerStorage)};
}

}  // namespace brinehold
