#include "ui/widgets/TimedCloseView.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/async/Time.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Control.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

// How long a panel whose time is up takes to fade from sight. It takes touches until it has gone, so that a finger
// already on its way to it lands on it and not on what lies beneath.
constexpr float FadeSeconds = 0.5F;

int WordsIn(const std::string& text) {
    int words = 0;
    bool inWord = false;
    for (const char letter : text) {
        const bool space = std::isspace(static_cast<unsigned char>(letter)) != 0;
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

}  // namespace

REGISTER_SCRIPT(TimedCloseView);

float TimedCloseView::SecondsShown() const {
    int words = 0;
    for (const Handle<Text>& text : GetNode().GetScriptsInChildren<Text>()) {
        words += WordsIn(text->GetText());
    }
    return timeVisible + secondsPerWord * static_cast<float>(words);
}

void TimedCloseView::OnEnable() {
    shownFor = 0;
}

bool TimedCloseView::IsHeld() const {
    const auto controls = GetNode().GetScriptsInChildren<Control>();
    return std::ranges::any_of(controls, [](const Handle<Control>& control) { return control->IsPressed(); });
}

void TimedCloseView::StartFading() {
    alphaBeforeFading = GetNode().GetOrAddScript<CanvasGroup>()->alpha;
    fadeLeft = FadeSeconds;
}

void TimedCloseView::Update() {
    if (!alphaBeforeFading) {
        shownFor += Time::DeltaTime();
        if (shownFor >= SecondsShown() && !IsHeld()) {
            StartFading();
        }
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
