#include "progression/tutorial/TutorialTapCatcher.h"

#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "platform/render/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(TutorialTapCatcher);

void TutorialTapCatcher::OnLoaded() {
    Graphic::OnLoaded();
    GetRect().blocksTouches = true;
}

void TutorialTapCatcher::OnEnable() {
    Graphic::OnEnable();
    fingersLifted = Input::TouchCount() == 0;
}

void TutorialTapCatcher::Update() {
    fingersLifted = fingersLifted || Input::TouchCount() == 0;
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
    return !IsWhatTheHandShows(screenPoint) && !IsAButtonOfTheHudAfterTheLastWords(screenPoint);
}

bool TutorialTapCatcher::IsAButtonOfTheHudAfterTheLastWords(Vector2 screenPoint) {
    const Ref<ActiveTutorial>& told = tutorialService->activeTut;
    const Handle<Node> hud = guiService->HudLayer;
    // The words wait for the tap, or have just taken it and go: the finger that lifts clicks the button it came down
    // on. Words still fading in take no tap, and leave the button covered.
    const bool waitsOrGoes =
        told && (told->Current() == TutorialState::Idle || told->Current() == TutorialState::ExitStep);
    if (!fingersLifted || !waitsOrGoes || !told->IsAtLastStep() || !hud) {
        return false;
    }
    const Handle<Node> hit = Beneath(screenPoint);
    if (!hit || !hit->IsChildOf(*hud)) {
        return false;
    }
    for (const Node* node = hit.Get(); node != nullptr && node != hud.Get(); node = node->Parent()) {
        if (const Handle<Button> button = node->GetScript<Button>()) {
            return button->AnswersTouches();
        }
    }
    return false;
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
