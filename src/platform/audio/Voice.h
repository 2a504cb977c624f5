#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Vector3.h"

namespace brinehold {

/// One playing of a clip. Its progress is kept on the real-time clock, so it behaves the same without a device.
struct Voice {
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Where it is heard from, in the listener's space. Only the direction counts.
    Vector3 direction;

    bool paused = false;
    bool ended = false;
    /// Seconds into the clip.
    double time = 0;
};

}  // namespace brinehold
