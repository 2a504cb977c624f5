#pragma once

#include "entities/model/ComponentTable.h"
#include "entities/model/ViewEntity.h"
#include "platform/core/Ref.h"

namespace brinehold {

AUDIO_COMPONENTS(COMPONENT_DECLARE_CLASS, COMPONENT_DECLARE_CLASS, COMPONENT_IGNORE)

/// A sound or a piece of music that is playing.
class AudioEntity : public ViewEntity {
public:
    AudioEntity();

    AUDIO_COMPONENTS(COMPONENT_DECLARE_DATA_ACCESSORS, COMPONENT_DECLARE_FLAG_ACCESSORS, COMPONENT_IGNORE)
};

}  // namespace brinehold
