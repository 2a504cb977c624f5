#pragma once

#include <memory>

#include "platform/audio/Voice.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Plays one clip at a time from its node, until the clip ends or the node is hidden.
/// Changes to its settings reach the playing clip in the same frame.
class AudioSource : public Script {
public:
    /// Starts from the beginning. Without a clip, or while hidden, it does nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

    Ref<AudioClip> clip;
    Setting<float> volume{this, "volume", 1};
    Setting<float> pitch{this, "pitch", 1};
    Setting<bool> loop{this, "loop"};
    Setting<bool> playOnEnable{this, "playOnEnable"};
    /// A spatial source is heard from its direction, in full up to `minDistance` and not at all from `maxDistance`.
    Setting<bool> spatial{this, "spatial"};
    Setting<float> minDistance{this, "minDistance", 20};
    Setting<float> maxDistance{this, "maxDistance", 100};

private:
    void Configure(const TemplateReader& reader) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void Adjust();

    std::shared_ptr<Voice> voice;
};

/// The ears of the scene. Without one, no source is spatial.
class AudioListener : public Script {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brinehold
