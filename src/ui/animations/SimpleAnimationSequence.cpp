/*
 * Turns lists of move, scale and rotate steps into tween sequences, one for each kind. Loading
 * gathers the steps into groups, and enabling the script plays the groups that ask for it. Play
 * works out each step's end from the end before it, so relative steps add up before their tweens
 * have run. A looping group starts its next pass from a timer.
 */
#include "ui/animations/SimpleAnimationSequence.h"

#include "platform/scene/animation/Tweens.h"

namespace brinehold {

REGISTER_SCRIPT(SimpleAnimationSequence);

Vector3 SimpleAnimationMove::returnCorrectPositionForWorldOrLocal() const {
    // This has to read the same space that TweenTo moves in, or a MoveBy step would add its offset
    // to a position from the other one.
    return useLocalPosition ? objToAnimate->LocalPosition() : objToAnimate->Position();
}

Vector3 SimpleAnimationMove::Target(Vector3 previous) const {
    return *moveType == MoveType::MoveBy ? previous + *moveValue : *moveValue;
}

Tween SimpleAnimationMove::TweenTo(Vector3 target) const {
    return useLocalPosition ? Tweens::MoveLocal(objToAnimate, target, dur) : Tweens::Move(objToAnimate, target, dur);
}

Vector3 SimpleAnimationScale::CurrentValue() const {
    return objToAnimate->LocalScale();
}

Vector3 SimpleAnimationScale::Target(Vector3 previous) const {
    return *scaleType == ScaleType::ScaleBy ? previous + *scaleValue : *scaleValue;
}

Tween SimpleAnimationScale::TweenTo(Vector3 target) const {
    return Tweens::Scale(objToAnimate, target, dur);
}

Vector3 SimpleAnimationRotate::CurrentValue() const {
    return objToAnimate->LocalEulerAngles();
}

Vector3 SimpleAnimationRotate::Target(Vector3 previous) const {
    return *rotateType == RotateType::RotateBy ? previous + *rotateValue : *rotateValue;
}

Tween SimpleAnimationRotate::TweenTo(Vector3 target) const {
    return Tweens::Rotate(objToAnimate, target, dur);
}

void SimpleAnimationSequence::OnLoaded() {
    const auto fill = [this](Group& group, const auto& entries) {
        for (const auto& step : entries) {
            group.steps.push_back(step.get());
            if (setSceneObjectIfNull) {
                step->objToAnimate = &GetNode();
            }
        }
    };
    fill(move, moveAnimations);
    fill(scale, scaleAnimations);
    fill(rotate, rotateAnimations);
}

void SimpleAnimationSequence::OnEnable() {
    for (Group* group : {&move, &scale, &rotate}) {
        if (group->playOnEnable) {
            Play(*group);
        }
    }
}

void SimpleAnimationSequence::PlayAllAnimationsNow() {
    PlayMoveAnimations();
    PlayScaleAnimations();
    PlayRotateAnimations();
}

void SimpleAnimationSequence::Play(Group& group) {
    if (group.steps.empty()) {
        return;
    }
    if (group.loopCount == 0) {
        // Taken from the first step's object, so the relative steps of a group build on that start
        // even where they name other objects. Later passes of a loop keep the last computed end
        // instead.
        group.previousValue = group.steps.front()->CurrentValue();
    }

    Tween sequence = Tweens::Sequence(this);
    float delayBeforeLoop = 0;
    for (const SimpleAnimationStep* step : group.steps) {
        // From x = 0, two MoveBy steps of 10 end at 10 and 20, and in the next pass at 30 and 40.
        group.previousValue = step->Target(group.previousValue);
        sequence.AppendInterval(step->startDelay).Append(step->TweenTo(group.previousValue).SetEase(step->curve));
        delayBeforeLoop += *step->startDelay + *step->dur;
    }

    if (group.loop) {
        // Steps of 0.5 + 1 and 0 + 2 seconds make the next pass start after 3.5.
        CallAfterSeconds(WhileActive(), delayBeforeLoop, [this, &group] {
            ++group.loopCount;
            Play(group);
        });
    }
}

}  // namespace brinehold
