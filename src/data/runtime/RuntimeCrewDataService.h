#pragma once

#include "data/queries/ICacheHandler.h"

namespace brinehold {

/// Keeps the record of the player's crew.
// TODO(data): everything.
class RuntimeCrewDataService : public ICacheHandler {
public:
    void ClearCache() override {}
};

}  // namespace brinehold
