#include "ui/widgets/TimedCloseView.h"

#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(TimedCloseView);

void TimedCloseView::OnEnable() {
    CallAfterSeconds(WhileActive(), timeVisible, [this] { guiService->ClosePanelView(&GetNode()); });
}

void TimedCloseView::OnDisable() {
    OnHideView.Raise();
}

}  // namespace brinehold
