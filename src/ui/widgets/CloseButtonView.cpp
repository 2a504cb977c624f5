/*
 * Turns a click into a request to close the panel with the stored id.
 */
#include "ui/widgets/CloseButtonView.h"

#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(CloseButtonView);

void CloseButtonView::Awake() {
    if (!closeButton) {
        closeButton = GetScript<Button>();
    }
    closeButton->onClick.Add(this, [this] { Close(); });
}

void CloseButtonView::Close() {
    // The id is read at the click, so Setup may follow Awake; an empty one closes nothing.
    if (!panelId->empty()) {
        guiService->ClosePanelView(*panelId, true);
    }
}

}  // namespace brinehold
