#pragma once

#include "data/queries/ICacheHandler.h"

namespace brinehold {

/// Keeps the record of the player's chapters.
// TODO(data): everything.
class RuntimeChaptersProgressionDataService : public ICacheHandler {
public:
    void ClearCache() override {}
};

}  // namespace brinehold
