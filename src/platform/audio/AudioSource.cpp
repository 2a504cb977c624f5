/*
 * Lets a script on a node steer a sound by sharing a Voice with Sounds: the source writes to it,
 * and Sounds plays from it. Play makes the voice and hands it over, LateUpdate copies the settings
 * into it again, and Stop marks it ended and lets go. The listener script leaves its node with
 * Sounds, where Adjust reads it to place spatial sources.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Sounds.h"
#include "platform/core/Maths.h"

namespace brinehold {

REGISTER_SCRIPT(AudioSource);
REGISTER_SCRIPT(AudioListener);

namespace {

constexpr float MinPitch = 0.01f;

}  // namespace

void AudioSource::Configure(const TemplateReader& reader) {
    if (const auto address = reader.Attribute("clip")) {
        if (!AudioClip::Exists(*address)) {
            reader.FailValue("clip");
        }
        clip = AudioClip::Load(*address);
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::LateUpdate() {
    if (voice) {
        Adjust();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    voice = std::make_shared<Voice>(Voice{clip});
    // Comes before Start, whose event shows the voice to its handlers with these settings in
    // place.
    Adjust();
    Sounds::Current().Start(std::shared_ptr(voice));
}

void AudioSource::Stop() {
    if (voice) {
        // Sounds holds the voice too, so letting go isn't enough; the flag makes its next Step
        // drop it.
        std::exchange(voice, nullptr)->ended = true;
    }
}

void AudioSource::Pause() {
    if (voice) {
        voice->paused = true;
    }
}

void AudioSource::UnPause() {
    if (voice) {
        voice->paused = false;
    }
}

bool AudioSource::IsPlaying() const {
    return voice && !voice->ended && !voice->paused;
}

float AudioSource::PlaybackTime() const {
    return voice && !voice->ended ? static_cast<float>(voice->time) : 0;
}

void AudioSource::Adjust() {
    voice->volume = volume;
    // At a pitch of zero or below, the voice would never reach the end of its clip.
    voice->pitch = std::max(*pitch, MinPitch);
    voice->loop = loop;
    voice->direction = Vector3::Zero;
    const Node* listener = Sounds::Current().listener.Get();
    if (spatial && listener) {
        voice->direction = listener->InverseTransformDirection(GetNode().Position() - listener->Position());
        // With distances of 20 and 100, a source 60 away keeps 1 - 40 / 80, half its volume.
        voice->volume *= 1 - Maths::InverseLerp(minDistance, maxDistance, voice->direction.Magnitude());
    }
}

void AudioListener::OnEnable() {
    Sounds::Current().listener = &GetNode();
}

void AudioListener::OnDisable() {
    Handle<Node>& listener = Sounds::Current().listener;
    // Another listener may have taken over since, and its node must stay.
    if (listener.Get() == &GetNode()) {
        listener = nullptr;
    }
}

}  // namespace brinehold
