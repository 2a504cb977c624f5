/*
 * Wires two buttons that both end in Close, while the clock handling comes from the inherited
 * OnEnable and OnDisable.
 */
#include "ui/popups/PlansInformationPanel.h"

#include "ui/gui/GUIService.h"
#include "ui/panel_ids/plans_information_panel.h"
#include "ui/panel_ids/quest_panel.h"

namespace brinehold {

REGISTER_SCRIPT(PlansInformationPanel);

void PlansInformationPanel::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    chapterButton->onClick.Add(this, [this] { OpenChapters(); });
}

void PlansInformationPanel::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_PLANS_INFORMATION_PANEL, true);
}

void PlansInformationPanel::OpenChapters() {
    // The quest panel is asked for first, and only then does this panel close.
    guiService->OpenPanelView(Constants::PANEL_QUEST_PANEL, false);
    Close();
}

}  // namespace brinehold
