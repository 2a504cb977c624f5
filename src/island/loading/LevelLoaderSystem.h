#pragma once

#include <string>

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Loads and unloads levels, and switches to the systems that each needs.
// TODO(island): everything.
class LevelLoaderSystem : public virtual ISystem {
public:
    void LoadLevel(const std::string& /*levelId*/) {}
    void UnloadLevel() {}
};

}  // namespace brinehold
