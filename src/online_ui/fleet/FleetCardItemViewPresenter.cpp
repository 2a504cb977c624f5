/*
 * Fills the card of one fleet and opens the join panel for it. The click handler is added once and
 * reads fleetData when clicked, so a card set up again offers the fleet it shows now; Setup must
 * come before the first click.
 */
#include "online_ui/fleet/FleetCardItemViewPresenter.h"

#include "online/fleet/FleetData.h"
#include "online_ui/fleet/FleetEmblemViewPresenter.h"
#include "online_ui/fleet/FleetJoinPanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_join_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FleetCardItemViewPresenter);

void FleetCardItemViewPresenter::Awake() {
    joinButton->onClick.Add(this, [this] {
        guiService->OpenPanelView<FleetJoinPanelViewPresenter>(Constants::PANEL_ID_FLEET_JOIN_PANEL)
            ->Setup(fleetData, /*isJoining=*/true);
    });
}

// The data must not be null, since it is dereferenced at once.
void FleetCardItemViewPresenter::Setup(Ref<FleetData> data) {
    fleetData = data;
    fleetNameText->SetText(data->fleetName);
    memberCountText->SetText(Format("{0}/{1}", FleetScreens::DisplayedMemberCount(*data), data->memberLimit));
    scoreText->SetText(ToText(data->FleetScore()));
    emblemView->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{data->avatarUrl}));
    // A full fleet cannot take anyone: its card says so rather than offering a join that the server refuses.
    const bool isFull = data->memberLimit > 0 && FleetScreens::DisplayedMemberCount(*data) >= data->memberLimit;
    // With a limit of 30, 29 members leave the button and 30 bring up the marker; a limit of 0
    // never counts as full.
    joinButton->SetActive(!isFull);
    fullMarker->SetActive(isFull);
}

}  // namespace brinehold
