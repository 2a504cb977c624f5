#include "entities/floating/FloatingUI.h"

#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "platform/async/Time.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// Pixels that a flyer rises when its target is not shown, from this far above where it began.
constexpr float RiseWhereNothingShows = 100;
constexpr float ClearOfTheAmount = 90;

Handle<RectTransform> FindTarget(GUIService& guiService, const std::string& panelId, const std::string& viewID) {
    const Handle<GUIPanelView> panel = guiService.GetPanelView(panelId);
    const Handle<Script> view = panel ? panel->GetView(viewID) : nullptr;
    return view ? view->GetScript<RectTransform>() : nullptr;
}

}  // namespace

REGISTER_SCRIPT(FloatingUI);

void FloatingUI::Awake() {
    rectTransform = GetScript<RectTransform>();
}

void FloatingUI::Move(Vector3 fromPos, GUIService& guiService, const std::string& panelId, const std::string& viewID,
                      float duration, Action<> onComplete) {
    MoveAfter(Time::UnscaledDeltaTime(), fromPos, guiService, panelId, viewID, duration, std::move(onComplete));
}

void FloatingUI::MoveAfter(float delay, Vector3 fromPos, GUIService& guiService, const std::string& panelId,
                           const std::string& viewID, float duration, Action<> onComplete) {
    // A view can be back in its pool before its flight has ended, and that end would hide the new flight.
    ClearAnimations();
    GetNode().SetPosition(fromPos.WithZ(0));
    const auto fly = [=, this, gui = Handle(&guiService)] {
        const Handle<RectTransform> target = FindTarget(*gui, panelId, viewID);
        // A button that the HUD does not show yet is no place to land: a flight into the empty corner where it will
        // be told a player nothing of where the thing went. The flyer rises where it began, and shows itself there.
        if (target && !target->GetNode().ActiveInHierarchy()) {
            // Above the amount that floats up from the same place, so that the two are read together.
            const Vector3 over = fromPos + Vector3{0, ClearOfTheAmount, 0};
            Animate(over, over + Vector3{0, RiseWhereNothingShows, 0}, rectTransform->Size(), duration, onComplete);
            return;
        }
        if (target) {
            Move(fromPos, target, duration, onComplete);
            return;
        }
        Invoke(onComplete);
        Stop(/*disable=*/true);
    };
    GameUtils::DelayedCall(this, delay, fly, /*ignoreTimeScale=*/true);
}

void FloatingUI::Move(Vector3 fromPos, const Handle<RectTransform>& to, float duration, Action<> onComplete) {
    // Reading the size lays the target out, so it comes before the position.
    const Vector2 size = to->Size();
    Animate(fromPos, to->GetNode().Position(), size, duration, std::move(onComplete));
}

void FloatingUI::Move(Vector3 fromPos, Vector3 toPos, float duration) {
    Animate(fromPos, toPos, rectTransform->Size(), duration, {});
}

void FloatingUI::Animate(Vector3 fromPos, Vector3 toPos, Vector2 size, float duration, Action<> onComplete) {
    ClearAnimations();

    const Vector2 ownSize = rectTransform->Size();
    const auto resize = [this, ownSize, size](float progress) {
        ExtensionMethods::SetSize(*rectTransform, Vector2::Lerp(ownSize, size, progress));
    };
    sizeAnim = Tweens::Value(this, 0, 1, duration, resize).SetUnscaled().OnComplete(this, [resize, onComplete] {
        resize(0);
        Invoke(onComplete);
    });

    GetNode().SetPosition(fromPos.WithZ(0));
    xAnim =
        Tweens::Value(this, fromPos.x, toPos.x, duration, [this](float x) { ExtensionMethods::SetX(GetNode(), x); });
    yAnim =
        Tweens::Value(this, fromPos.y, toPos.y, duration, [this](float y) { ExtensionMethods::SetY(GetNode(), y); });
    Tween& lagging = invert ? xAnim : yAnim;
    Tween& steady = invert ? yAnim : xAnim;
    lagging.SetUnscaled().SetEase(Ease::InQuad);
    steady.SetUnscaled().OnComplete(this, [this] { Stop(/*disable=*/true); });
}

void FloatingUI::Stop(bool disable) {
    ClearAnimations();
    if (disable) {
        SetActive(false);
    }
}

void FloatingUI::ClearAnimations() {
    yAnim.Cancel();
    xAnim.Cancel();
    sizeAnim.Cancel(/*complete=*/true);
}

}  // namespace brinehold
