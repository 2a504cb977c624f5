/*
 * Offers the configured emblems for picking and hands the confirmed one to the create panel. Setup
 * builds one view for each name and marks one, a tap moves the mark through Select, and the choose
 * button passes on the data of selectedEmblem. The views are pooled, so the handles to them are
 * dropped whenever the views are cleared.
 */
#include "online_ui/fleet/FleetFlagPanelViewPresenter.h"

#include "app/base/constants/TemplateIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "online_ui/fleet/FleetCreatePanelViewPresenter.h"
#include "online_ui/fleet/FleetEmblemViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_create_panel.h"
#include "ui/panel_ids/fleet_flag_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FleetFlagPanelViewPresenter);

void FleetFlagPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_FLEET_FLAG_PANEL); });
    chooseButton->onClick.Add(this, [this] {
        // Nothing is selected if the config lists no emblems or the preselected name is not among
        // them. The panel then stays open.
        if (!selectedEmblem) {
            return;
        }
        // The emblem is delivered if the create panel can be found, and this panel closes either
        // way.
        if (const Handle<FleetCreatePanelViewPresenter> creator =
                guiService->GetPanelView<FleetCreatePanelViewPresenter>(Constants::PANEL_ID_FLEET_CREATE_PANEL)) {
            creator->UpdateEmblem(selectedEmblem->GetFleetEmblemData());
        }
        guiService->ClosePanelView(Constants::PANEL_ID_FLEET_FLAG_PANEL);
    });
}

void FleetFlagPanelViewPresenter::OnDisable() {
    emblemViews.Clear();
    shownEmblems.clear();
    selectedEmblem = nullptr;
}

void FleetFlagPanelViewPresenter::Setup(Ref<FleetEmblemData> preselectedEmblem) {
    // The views, the handles and the selection are reset together, so a choice from an earlier
    // opening cannot be confirmed now.
    emblemViews.Clear();
    shownEmblems.clear();
    selectedEmblem = nullptr;
    bool isFirst = true;
    for (const std::string& name : dataProvider->GetGameConfig()->fleetEmblemNames) {
        // A preselection is matched by name. With names A, B, C and B preselected, B is marked.
        // With none, isFirst is true for A alone.
        const bool isSelected = preselectedEmblem ? preselectedEmblem->emblemImageName == name : isFirst;
        isFirst = false;
        const Handle<FleetEmblemViewPresenter> view =
            emblemViews.Add<FleetEmblemViewPresenter>(Constants::TEMPLATE_FLEET_EMBLEM, emblemContainer);
        // Each view gets its own emblem data, which the create panel later receives from the
        // selected view.
        view->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{name}), isSelected,
                    [this](FleetEmblemViewPresenter* tapped) { Select(tapped); });
        shownEmblems.push_back(view);
        if (isSelected) {
            selectedEmblem = view;
        }
    }
}

void FleetFlagPanelViewPresenter::Select(FleetEmblemViewPresenter* emblem) {
    // Walks through the shown views, so the same pass removes the old mark and sets the new one.
    // Comparing pointers finds the tapped view and yields the handle to keep.
    for (const Handle<FleetEmblemViewPresenter>& shown : shownEmblems) {
        if (shown) {
            shown->SelectEmblem(shown.Get() == emblem);
            if (shown.Get() == emblem) {
                selectedEmblem = shown;
            }
        }
    }
}

}  // namespace brinehold
