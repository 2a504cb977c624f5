#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimeLevelData;

/// Finds the saved record of a level.
// TODO(island): everything.
class RuntimeLevelDataService {
public:
    Ref<RuntimeLevelData> GetRuntimeLevelData(const std::string& /*levelId*/) { return nullptr; }
};

}  // namespace brinehold
