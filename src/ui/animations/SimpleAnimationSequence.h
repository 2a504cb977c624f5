#pragma once

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

/// What the three kinds of step share. A step waits `startDelay` seconds and then takes `dur`.
struct SimpleAnimationStep : FieldOwner {
    virtual ~SimpleAnimationStep() = default;

    virtual Vector3 CurrentValue() const = 0;
    /// Where this step ends when the one before it ended at `previous`.
    virtual Vector3 Target(Vector3 previous) const = 0;
    virtual Tween TweenTo(Vector3 target) const = 0;

    /// For whoever reads the template.
    Setting<std::string> name{this, "name"};
    OptionalChild<Node> objToAnimate{this, "objToAnimate"};
    Setting<Ease> curve{this, "curve", Ease::OutQuad};
    Setting<float> dur{this, "dur"};
    Setting<float> startDelay{this, "startDelay"};
};

struct SimpleAnimationMove : SimpleAnimationStep {
    NESTED_NAMED_ENUM(MoveType, MoveTo, MoveBy);

    Vector3 returnCorrectPositionForWorldOrLocal() const;
    Vector3 CurrentValue() const override { return returnCorrectPositionForWorldOrLocal(); }
    Vector3 Target(Vector3 previous) const override;
    Tween TweenTo(Vector3 target) const override;

    Setting<Vector3> moveValue{this, "moveValue"};
    Setting<MoveType> moveType{this, "moveType"};
    Setting<bool> useLocalPosition{this, "useLocalPosition"};
};

struct SimpleAnimationScale : SimpleAnimationStep {
    NESTED_NAMED_ENUM(ScaleType, ScaleTo, ScaleBy);

    Vector3 CurrentValue() const override;
    Vector3 Target(Vector3 previous) const override;
    Tween TweenTo(Vector3 target) const override;

    Setting<Vector3> scaleValue{this, "scaleValue"};
    Setting<ScaleType> scaleType{this, "scaleType"};
};

struct SimpleAnimationRotate : SimpleAnimationStep {
    NESTED_NAMED_ENUM(RotateType, RotateTo, RotateBy);

    Vector3 CurrentValue() const override;
    Vector3 Target(Vector3 previous) const override;
    Tween TweenTo(Vector3 target) const override;

    Setting<Vector3> rotateValue{this, "rotateValue"};
    Setting<RotateType> rotateType{this, "rotateType"};
};

/// Plays its `<moveStep>`, `<scaleStep>` and `<rotateStep>` entries as three independent sequences. When one loops, its
/// relative steps go on from where the last pass ended.
class SimpleAnimationSequence : public Script {
public:
    void PlayAllAnimationsNow();
    void PlayMoveAnimations() { Play(move); }
    void PlayScaleAnimations() { Play(scale); }
    void PlayRotateAnimations() { Play(rotate); }

private:
    struct Group {
        std::vector<SimpleAnimationStep*> steps;
        Setting<bool> loop;
        Setting<bool> playOnEnable;
        Vector3 previousValue;
        int loopCount = 0;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void Play(Group& group);

    /// Every step animates this script's own node, whatever it names.
    Setting<bool> setSceneObjectIfNull{this, "setSceneObjectIfNull", true};
    Entries<SimpleAnimationMove> moveAnimations{this, "moveStep"};
    Entries<SimpleAnimationScale> scaleAnimations{this, "scaleStep"};
    Entries<SimpleAnimationRotate> rotateAnimations{this, "rotateStep"};
    Group move{.loop{this, "loopMoveAnimations"}, .playOnEnable{this, "doMoveOnEnable"}};
    Group scale{.loop{this, "loopScaleAnimations"}, .playOnEnable{this, "doScaleOnEnable"}};
    Group rotate{.loop{this, "loopRotateAnimations"}, .playOnEnable{this, "doRotateOnEnable"}};
};

}  // namespace brinehold
