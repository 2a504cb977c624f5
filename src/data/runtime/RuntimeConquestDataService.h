#pragma once

#include <string>

#include "data/queries/ICacheHandler.h"

namespace brinehold {

/// Knows which parts of the sea the player has conquered.
// TODO(data): the record and every operation.
class RuntimeConquestDataService : public ICacheHandler {
public:
    void ClearCache() override {}
    bool IsObjectConquered(const std::string& /*objectId*/, const std::string& /*layerId*/) { return false; }
};

}  // namespace brinehold
