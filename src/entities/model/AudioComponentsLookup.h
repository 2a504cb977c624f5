#pragma once

#include <array>

#include "entities/model/ComponentTable.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// The index, the name and the class of every component of the audio context. Nothing stores an index.
struct AudioComponentsLookup {
    enum Index : int { AUDIO_COMPONENTS(COMPONENT_NAME, COMPONENT_NAME, COMPONENT_NAME) TotalComponents };

    static const char* const componentNames[TotalComponents];
    static const std::array<TypeId, TotalComponents>& componentTypes();
};

}  // namespace brinehold
