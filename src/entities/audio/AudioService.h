#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Plays the music and the sounds, and keeps the player's switches for them.
// TODO(entities): everything.
class AudioService : public virtual ISystem {
public:
    void EnableAudio() {}
};

}  // namespace brinehold
