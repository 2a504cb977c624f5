#pragma once

#include <string>
#include <utility>

#include "app/base/values/IntVector2.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

struct RuntimeZoneObjectData;

/// Saves the running level into its record.
// TODO(island): every operation.
class LevelPersistentSystem : public virtual ISystem {
public:
    virtual Ref<RuntimeZoneObjectData> CreateRuntimeZoneObjectData(
        const std::pair<IntVector2, std::string>& /*objectData*/, const std::string& /*zoneId*/,
        const std::string& /*zoneLayerId*/) {
        return nullptr;
    }

    /// Off once the player has deleted their data, so that no level is saved any more.
    bool enablePersistence = true;
};

}  // namespace brinehold
