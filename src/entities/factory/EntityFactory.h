#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class AudioEntity;
struct AudioData;

/// Makes entities from their data records and cleans up after them.
// TODO(entities): everything.
class EntityFactory {
public:
    Ref<AudioEntity> CreateAudio(const Ref<AudioData>&, Vector3) { return nullptr; }
};

}  // namespace brinehold
