#include "ui/widgets/TimedCloseView.h"

#include <utility>

#include "platform/widgets/CanvasGroup.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

// How long a panel that has gone by itself still takes the touches meant for it, unseen. A finger already on its way
// to it lands a moment after it has gone.
constexpr double UnseenSeconds = 0.5;

}  // namespace

REGISTER_SCRIPT(TimedCloseView);

void TimedCloseView::OnEnable() {
    CallAfterSeconds(WhileActive(), timeVisible, [this] { GoUnseen(); });
}

void TimedCloseView::GoUnseen() {
    const Handle<CanvasGroup> group = GetNode().GetOrAddScript<CanvasGroup>();
    alphaBeforeUnseen = group->alpha;
    group->alpha = 0;
    CallAfterSeconds(WhileActive(), UnseenSeconds, [this] { guiService->ClosePanelView(&GetNode()); });
}

void TimedCloseView::OnDisable() {
    if (alphaBeforeUnseen) {
        GetNode().GetOrAddScript<CanvasGroup>()->alpha = *std::exchange(alphaBeforeUnseen, std::nullopt);
    }
    OnHideView.Raise();
}

}  // namespace brinehold
