#include "ui/widgets/TimedCloseView.h"

#include <utility>

#include "platform/async/Time.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

// How long a panel whose time is up takes to fade from sight. It takes touches until it has gone, so that a finger
// already on its way to it lands on it and not on what lies beneath.
constexpr float FadeSeconds = 0.5F;

}  // namespace

REGISTER_SCRIPT(TimedCloseView);

void TimedCloseView::OnEnable() {
    CallAfterSeconds(WhileActive(), timeVisible, [this] { StartFading(); });
}

void TimedCloseView::StartFading() {
    alphaBeforeFading = GetNode().GetOrAddScript<CanvasGroup>()->alpha;
    fadeLeft = FadeSeconds;
}

void TimedCloseView::Update() {
    if (!alphaBeforeFading) {
        return;
    }
    fadeLeft -= Time::DeltaTime();
    if (fadeLeft <= 0) {
        guiService->ClosePanelView(&GetNode());
        return;
    }
    GetNode().GetOrAddScript<CanvasGroup>()->alpha = *alphaBeforeFading * fadeLeft / FadeSeconds;
}

void TimedCloseView::OnDisable() {
    if (alphaBeforeFading) {
        GetNode().GetOrAddScript<CanvasGroup>()->alpha = *std::exchange(alphaBeforeFading, std::nullopt);
    }
    OnHideView.Raise();
}

}  // namespace brinehold
