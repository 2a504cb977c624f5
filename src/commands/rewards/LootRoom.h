#pragma once

#include <vector>

namespace brinehold {

class DataProviderSystem;
class GridService;
struct Loot;

/// Whether the grid has a free cell for each piece of the loot, given out `times` over. Currencies and what goes to the
/// inventory need none.
bool HasRoomForLoot(const std::vector<Loot>& loot, int times, DataProviderSystem& dataProvider,
                    const GridService& gridService);

}  // namespace brinehold
