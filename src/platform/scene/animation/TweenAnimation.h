#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/AnimationTarget.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

/// A tween that a template describes: `<Tween property="scale" from="0.8" duration="0.2" ease="outBack"/>`.
/// It plays each time it is shown unless `autoPlay` is off, and undoes itself when hidden, so pooled views start clean.
///
/// The tweens of one node that have the same id are one animation: each operation acts on all of them.
class TweenAnimation : public Script {
public:
    void Play();
    void PlayBackwards();
    void Pause();
    void Restart();
    void Rewind();
    bool IsPlaying() const;
    float Duration() const;
    void SetUnscaled(bool value);

    /// These act on the tweens with that id on `root` and below it.
    static void PlayById(const Node& root, std::string_view id);
    static void RestartById(const Node& root, std::string_view id);
    static void RewindById(const Node& root, std::string_view id);

    Setting<std::string> id{this, "id"};
    Event<> completed;

private:
    using Group = std::vector<Handle<TweenAnimation>>;

    void Configure(const TemplateReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static Group WithId(Group candidates, std::string_view id);
    static void Apply(const Group& group, void (Tween::*operation)());
    Group Companions() const;
    Tween Make();
    Tween MakeMotion();

    Setting<float> duration{this, "duration", 0.3f};
    Setting<float> delay{this, "delay"};
    Setting<Ease> ease{this, "ease", Ease::OutQuad};
    Setting<int> loops{this, "loops", 1};
    Setting<LoopType> loopType{this, "loopType", LoopType::Restart};
    /// `from` and `to` are offsets from the value at rest.
    Setting<bool> relative{this, "relative"};
    Setting<bool> unscaled{this, "unscaled", true};
    Setting<bool> autoPlay{this, "autoPlay", true};

    AnimationTarget target;
    std::optional<AnimatedValue> from;
    std::optional<AnimatedValue> to;
    std::optional<AnimatedValue> punch;
    std::optional<AnimatedValue> shake;
    std::optional<Tween> tween;
};

}  // namespace brinehold
