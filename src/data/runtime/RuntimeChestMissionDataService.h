#pragma once

#include "data/queries/ICacheHandler.h"

namespace brinehold {

/// Keeps the record of the player's chest missions.
// TODO(data): everything.
class RuntimeChestMissionDataService : public ICacheHandler {
public:
    void ClearCache() override {}
};

}  // namespace brinehold
