#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

class AudioEntity;
struct AudioClip;
struct AudioData;

/// The life of audio entities once the audio service has let them play: fades, pauses and the return to their pool.
namespace AudioPlayer {

void Play(const Ref<AudioEntity>& entity, const Ref<AudioData>& audioData, const Ref<AudioClip>& clip);
/// Advances the fades, and destroys what has finished.
void Step();
/// Music that is fading out does not count.
bool IsMusicPlaying(const AudioData& audioData);
void StopSounds();
void SetMusicPaused(bool paused);
void DestroyAll();
void ReleaseView(const Ref<AudioEntity>& entity);

}  // namespace AudioPlayer

}  // namespace brinehold
