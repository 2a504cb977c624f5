#include "entities/hud/HUD_Object.h"

#include "entities/GameEntity.h"
#include "entities/hud/KeepClear.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/Animator.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {
namespace {

constexpr char SetupTrigger[] = "setup";
/// How far the middle of a bubble's tail keeps from the ends of an edge, in canvas units, clear of its rounded
/// corners.
constexpr float TailInset = 36;

}  // namespace

REGISTER_SCRIPT(HUD_Object);

void HUD_Object::Awake() {
    animator = GetScript<Animator>();
}

Vector3 HUD_Object::Pivot() const {
    return entity->HUDPivot();
}

void HUD_Object::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    id = hudId;
    entity = owner;
    Container->SetActive(false);
    if (animator) {
        animator->ResetTrigger(SetupTrigger);
        animator->SetTrigger(SetupTrigger);
    }
}

void HUD_Object::CleanUp() {
    // The pool may hand it on as a badge, which points from under its foot.
    if (!tails.empty()) {
        PointTailAt(std::nullopt);
    }
    SetActive(false);
}

void HUD_Object::PointTailAt(std::optional<Vector2> screenPoint) {
    if (!tailSought) {
        tailSought = true;
        for (Node* node : Container->Descendants()) {
            if (node->name != "bubbleTail") {
                continue;
            }
            if (const Handle<RectTransform> rect = node->GetScript<RectTransform>()) {
                tails.push_back({rect, rect->AnchoredPosition(), node->LocalEulerAngles()});
            }
        }
    }
    for (const Tail& each : tails) {
        PointTail(each, each.rect->GetNode().ActiveInHierarchy() ? screenPoint : std::nullopt);
    }
}

void HUD_Object::PointTail(const Tail& tail, std::optional<Vector2> screenPoint) {
    RectTransform* bubble = tail.rect->ParentRect();
    const Vector2 size = bubble ? bubble->Size() : Vector2{};
    if (!screenPoint || size.x <= 0 || size.y <= 0) {
        tail.rect->SetAnchoredPosition(tail.home);
        tail.rect->GetNode().SetLocalEulerAngles(tail.turn);
        return;
    }
    // The template hangs the tail from the middle of the bottom edge, its middle this far beyond it.
    const Rect drawn = bubble->WorldRect();
    const float pixels = drawn.width / size.x;
    const TailPlace place = PlaceTail(drawn, *screenPoint, TailInset * pixels);
    const Vector2 along = (place.at - Vector2{drawn.Center().x, drawn.y}) / pixels;
    const float beyond = -tail.home.y;
    Vector2 at;
    float turn = 0;
    switch (place.side) {
        case TailSide::Bottom:
            at = {along.x, tail.home.y};
            break;
        case TailSide::Top:
            at = {along.x, size.y + beyond};
            turn = 180;
            break;
        case TailSide::Left:
            at = {-size.x / 2 - beyond, along.y};
            turn = -90;
            break;
        case TailSide::Right:
            at = {size.x / 2 + beyond, along.y};
            turn = 90;
            break;
    }
    tail.rect->SetAnchoredPosition(at);
    tail.rect->GetNode().SetLocalEulerAngles(tail.turn + Vector3{0, 0, turn});
}

void HUD_Object::OnScreen() {
    SetActive(true);
}

}  // namespace brinehold
