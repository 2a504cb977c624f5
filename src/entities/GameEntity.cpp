/*
 * Implements shortcuts over the components of a game entity and the tweens of its view. Moves and
 * scales go through one helper that keeps isTweening up to date. The accessors read the component
 * directly, so the entity must have the one they use.
 */
#include "entities/GameEntity.h"

#include <utility>

#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/scene/animation/Tweens.h"

namespace brinehold {

namespace {

void RunAsEntityTween(GameEntity& entity, Tween tween, Ease ease, Action<> onComplete) {
    entity.isTweening = true;
    tween.SetEase(ease).SetUnscaled().OnComplete(&entity, [&entity, onComplete = std::move(onComplete)] {
        // Cleared before the action runs, so that an action which starts the next tween leaves the
        // flag set.
        entity.isTweening = false;
        Invoke(onComplete);
    });
}

}  // namespace

std::uint64_t GameEntity::uniqueId() const {
    return objectData().uniqueId;
}

void GameEntity::SetUniqueId(std::uint64_t value) {
    objectData().uniqueId = value;
}

std::string GameEntity::objectId() const {
    return objectData().objectId;
}

void GameEntity::SetObjectId(std::string value) {
    objectData().objectId = std::move(value);
}

std::string GameEntity::typeId() const {
    return objectData().typeId;
}

void GameEntity::SetTypeId(std::string value) {
    objectData().typeId = std::move(value);
}

int GameEntity::row() const {
    return cell().row;
}

void GameEntity::SetRow(int value) {
    cell().row = value;
}

int GameEntity::column() const {
    return cell().column;
}

void GameEntity::SetColumn(int value) {
    cell().column = value;
}

bool GameEntity::IsAfloat() const {
    return hasView() && !isDestroyZoneEntity();
}

Vector3 GameEntity::HUDPivot() const {
    return view().HUDPivot->Position();
}

Handle<Node> GameEntity::GetPivot(std::string_view id) const {
    const auto* script = viewObject()->FindScript<ViewSceneComponent>();
    // A view without a ViewSceneComponent gives an empty handle, so callers have to check the
    // result.
    return script ? script->GetTransform(id) : nullptr;
}

void GameEntity::PositionOnCell() {
    // A move still running would pull the view away from the cell again.
    CancelTween();
    SetPosition(grid().pivot->position());
}

void GameEntity::TweenToCell(float duration, Ease tweenType) {
    TweenToPosition(grid().pivot->position(), duration, tweenType);
}

void GameEntity::TweenToPosition(Vector3 position, float duration, Ease tweenType, Action<> onComplete) {
    // This also ends a running scale tween. To run both together, start the move first and the
    // scale second.
    CancelTween();
    RunAsEntityTween(*this, Tweens::Move(viewObject(), position, duration), tweenType, std::move(onComplete));
}

void GameEntity::TweenScale(Vector3 from, Vector3 to, float duration, Ease tweenType, Action<> onComplete) {
    // Set at once, so the view does not show its old scale until the first step of the tween.
    SetLocalScale(from);
    RunAsEntityTween(*this, Tweens::Scale(viewObject(), to, duration), tweenType, std::move(onComplete));
}

void GameEntity::CancelTween() {
    Tweens::CancelAll(viewObject());
    // A scale tween cut short would leave the view at a size in between: one from 0 to 1 stopped
    // at 0.4 would stay at 0.4. The flag is cleared by hand because the completion action that
    // does it will not run.
    SetLocalScale(Vector3::One);
    isTweening = false;
}

}  // namespace brinehold
