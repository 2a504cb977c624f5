#include "entities/hud/HUD_Object.h"

#include "entities/GameEntity.h"
#include "platform/scene/animation/Animator.h"

namespace brinehold {
namespace {

constexpr char SetupTrigger[] = "setup";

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
    SetActive(false);
}

void HUD_Object::OnScreen() {
    SetActive(true);
}

}  // namespace brinehold
