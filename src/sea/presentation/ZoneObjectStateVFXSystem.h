#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Lets sea objects smoke while they are badly damaged, below two fifths of their hit points, and puts the smoke out
/// when they sink.
class ZoneObjectStateVFXSystem : public IExecuteSystem {
public:
    static constexpr float SmokeBelowHealth = 0.4f;

    void Execute() override;
};

}  // namespace brinehold
