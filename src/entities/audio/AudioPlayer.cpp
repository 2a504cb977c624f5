/*
 * Starts audio entities, moves their fades along and destroys them when they are done. Play fills
 * the audio source and adds a BGM or a Sound component holding the playback state; Step then works
 * on that state each time it is called. A fade is a component of its own that exists only while
 * the fade runs. Destruction goes through one place in Step, apart from DestroyAll.
 */
#include "entities/audio/AudioPlayer.h"

#include <optional>

#include "data/records/presentation/AudioData.h"
#include "entities/AudioMatcher.h"
#include "entities/Contexts.h"
#include "entities/components/AudioComponents.h"
#include "platform/async/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"

namespace brinehold {
namespace {

EntityList<AudioEntity> EntitiesWith(const Matcher& matcher) {
    return Contexts::sharedInstance().audio.GetEntities(matcher);
}

// Returns a reference into the component, so changes to the countdown stick. An entity without BGM
// must have Sound.
AudioPlayback& PlaybackOf(const AudioEntity& entity) {
    if (entity.hasBGM()) {
        return entity.bGM();
    }
    return entity.sound();
}

// Without a range, volume and pitch are 1.
float DrawFrom(const std::optional<FloatRange>& range) {
    return range ? range->GetRange() : 1;
}

void FadeOutMusic() {
    for (const Ref<AudioEntity>& music : EntitiesWith(AudioMatcher::BGM)) {
        const AudioPlayback& playback = PlaybackOf(*music);
        // Starts from the volume of the moment, so music caught halfway through its fade-in does
        // not jump. A piece already fading out begins a new fade from where it is.
        music->ReplaceAudioFadeOutEffect(
            {.fadeOutRemainingTime = playback.audioData->fadeOutDuration, .volume = playback.audioSource->volume});
    }
}

void StepFadeIn(AudioEntity& entity) {
    const AudioPlayback& playback = PlaybackOf(entity);
    AudioFadeInEffectComponent& fade = entity.audioFadeInEffect();
    fade.fadeInRemainingTime -= Time::DeltaTime();
    if (fade.fadeInRemainingTime > 0) {
        // With a target of 0.8, a duration of 2 and 0.5 left, this gives 0.8 * (1 - 0.25) = 0.6.
        playback.audioSource->volume =
            fade.volume * (1 - fade.fadeInRemainingTime / playback.audioData->fadeInDuration);
        return;
    }
    playback.audioSource->volume = fade.volume;
    entity.RemoveAudioFadeInEffect();
}

void StepFadeOut(AudioEntity& entity) {
    AudioPlayback& playback = PlaybackOf(entity);
    AudioFadeOutEffectComponent& fade = entity.audioFadeOutEffect();
    fade.fadeOutRemainingTime -= Time::DeltaTime();
    if (fade.fadeOutRemainingTime > 0) {
        // From 0.8 with a duration of 2 and 0.5 left, this gives 0.2. A duration of 0 never
        // reaches the division, because the remaining time is not above 0.
        playback.audioSource->volume = fade.volume * fade.fadeOutRemainingTime / playback.audioData->fadeOutDuration;
        return;
    }
    playback.audioSource->volume = 0.0f;
    playback.audioSource->Stop();
    // Makes a looping piece count as finished too, so RecycleWhenFinished destroys it later in the
    // same Step.
    playback.autoStop = true;
    playback.autoStopRemainingTime = 0;
    entity.RemoveAudioFadeOutEffect();
    // Fades also run on paused music, and the flag would keep RecycleWhenFinished from destroying
    // it.
    entity.SetIsAudioPaused(false);
}

void RecycleWhenFinished(AudioEntity& entity) {
    // The countdown has to stand still during a pause, and a looping piece must not be taken for
    // finished because its source is silent.
    if (entity.isAudioPaused()) {
        return;
    }
    AudioPlayback& playback = PlaybackOf(entity);
    if (playback.autoStop) {
        playback.autoStopRemainingTime -= Time::DeltaTime();
    }
    // A one-shot ends by its countdown, a looping piece when its source no longer plays. After
    // StopSounds a looping sound therefore goes at the next Step, while a one-shot keeps its
    // entity until its time has run out.
    if (playback.autoStop ? playback.autoStopRemainingTime <= 0 : !playback.audioSource->IsPlaying()) {
        entity.Destroy();
    }
}

}  // namespace

void AudioPlayer::Play(const Ref<AudioEntity>& entity, const Ref<AudioData>& audioData, const Ref<AudioClip>& clip) {
    const Handle<AudioSource> source = entity->viewObject()->GetScript<AudioSource>();
    source->clip = clip;
    source->pitch = DrawFrom(audioData->pitchRange);
    source->loop = audioData->loop;

    const float volume = DrawFrom(audioData->volumeRange);
    const bool fadesIn = audioData->fadeInDuration > 0;
    // Starting at 0 avoids a burst at full volume before the first Step. The drawn volume is kept
    // in the fade as its target.
    source->volume = fadesIn ? 0 : volume;
    if (fadesIn) {
        entity->ReplaceAudioFadeInEffect({.fadeInRemainingTime = audioData->fadeInDuration, .volume = volume});
    }

    const AudioPlayback playback{audioData, source, !audioData->loop, clip->Length()};
    if (audioData->executionType == AudioExecutionType::BGM) {
        // Has to come before AddBGM, or the new piece would be among those faded out.
        FadeOutMusic();
        entity->AddBGM({playback});
    } else {
        entity->AddSound({playback});
    }
    source->Play();
}

void AudioPlayer::Step() {
    for (const Ref<AudioEntity>& entity : EntitiesWith(AudioMatcher::AudioFadeInEffect)) {
        StepFadeIn(*entity);
    }
    // Fade-outs step after fade-ins, so in a piece that has both the fade-out decides the volume.
    for (const Ref<AudioEntity>& entity : EntitiesWith(AudioMatcher::AudioFadeOutEffect)) {
        StepFadeOut(*entity);
    }
    for (const Ref<AudioEntity>& entity : EntitiesWith(AudioMatcher::AnyOf(AudioMatcher::Sound, AudioMatcher::BGM))) {
        RecycleWhenFinished(*entity);
    }
}

bool AudioPlayer::IsMusicPlaying(const AudioData& audioData) {
    return Lists::Any(EntitiesWith(AudioMatcher::BGM), [&](const Ref<AudioEntity>& music) {
        // Leaving out music that fades away lets the same piece be started again during its own
        // fade-out.
        return PlaybackOf(*music).audioData->id == audioData.id && !music->hasAudioFadeOutEffect();
    });
}

void AudioPlayer::StopSounds() {
    for (const Ref<AudioEntity>& sound : EntitiesWith(AudioMatcher::Sound)) {
        PlaybackOf(*sound).audioSource->Stop();
    }
}

void AudioPlayer::SetMusicPaused(bool paused) {
    for (const Ref<AudioEntity>& music : EntitiesWith(AudioMatcher::BGM)) {
        AudioSource& source = *PlaybackOf(*music).audioSource;
        if (paused) {
            source.Pause();
        } else {
            source.UnPause();
        }
        // The flag tells RecycleWhenFinished to leave the entity alone, so it must change together
        // with the source.
        music->SetIsAudioPaused(paused);
    }
}

void AudioPlayer::DestroyAll() {
    Contexts::sharedInstance().audio.DestroyAllEntities();
}

void AudioPlayer::ReleaseView(const Ref<AudioEntity>& entity) {
    const Handle<Node> view = entity->hasView() ? entity->viewObject() : nullptr;
    if (!view) {
        return;
    }
    // Undoes what the last use may have changed, so the next one gets a neutral node. The position
    // is left as it is.
    view->SetLocalScale(Vector3::One);
    view->SetLocalRotation(Quaternion::Identity);
    view->SetActive(false);
}

}  // namespace brinehold
