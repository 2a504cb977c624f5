#include "progression/tutorial/TutorialTapCatcher.h"

#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"

namespace brinehold {

REGISTER_SCRIPT(TutorialTapCatcher);

void TutorialTapCatcher::OnLoaded() {
    Graphic::OnLoaded();
    GetRect().blocksTouches = true;
}

bool TutorialTapCatcher::Covers(Vector2 localPoint) {
    // A look beneath it, from below, sees through it.
    if (looksBeneath) {
        return false;
    }
    RectTransform& box = GetRect();
    const Rect local = box.LocalRect();
    const Rect shown = box.WorldRect();
    if (local.width <= 0 || local.height <= 0) {
        return true;
    }
    const Vector2 screenPoint{shown.x + (localPoint.x - local.x) * shown.width / local.width,
                              shown.y + (localPoint.y - local.y) * shown.height / local.height};
    return !IsWhatTheHandShows(screenPoint);
}

Handle<Node> TutorialTapCatcher::Beneath(Vector2 screenPoint) {
    looksBeneath = true;
    const Handle<Node> hit = Widgets::HitTest(screenPoint);
    looksBeneath = false;
    return hit;
}

bool TutorialTapCatcher::IsWhatTheHandShows(Vector2 screenPoint) {
    const auto isWithin = [](const Handle<Node>& hit, const Node& root) {
        return hit.Get() == &root || hit->IsChildOf(root);
    };
    // Only what lies uppermost there: the hand hides while a screen lies over what it shows.
    if (const Handle<Node> control = factoryGUI->PointedControl()) {
        const Handle<RectTransform> rect = control->GetScript<RectTransform>();
        if (!control->ActiveInHierarchy() || !rect || !rect->WorldRect().Contains(screenPoint)) {
            return false;
        }
        const Handle<Node> hit = Beneath(screenPoint);
        return hit && isWithin(hit, *control);
    }
    const Ref<GameEntity> object = factoryGUI->PointedObject();
    if (!object) {
        return false;
    }
    // Its badge, such as a fog's banner, takes the tap as the object does.
    if (const Handle<Node> hit = Beneath(screenPoint)) {
        const Handle<HUD_Object> hud = hudService->GetHUD(object);
        return hud && isWithin(hit, hud->GetNode());
    }
    return picker.TappedAt(Vector3::FromXY(screenPoint)) == object;
}

}  // namespace brinehold
