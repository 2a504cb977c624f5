#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace brinehold {

class AudioSource;
struct AudioData;

/// A clip that is playing on the entity's audio source.
struct AudioPlayback {
    Ref<AudioData> audioData;
    Handle<AudioSource> audioSource;
    bool autoStop = false;
    float autoStopRemainingTime = 0;
};

struct BGMComponent : AudioPlayback {};
struct SoundComponent : AudioPlayback {};

struct AudioFadeInEffectComponent {
    float fadeInRemainingTime = 0;
    /// The volume to reach.
    float volume = 0;
};

struct AudioFadeOutEffectComponent {
    float fadeOutRemainingTime = 0;
    /// The volume to fade from.
    float volume = 0;
};

}  // namespace brinehold
