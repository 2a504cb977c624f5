/*
 * Counts down to a landing and then has the tribes, the island and the chart brought up to date.
 * Setup takes what it needs from the record, Update lowers the time each frame, and Arrive ends
 * the countdown. The record's reference doubles as the running flag: while it is null, neither
 * Update nor a tap does anything.
 */
#include "sea_ui/map/InvasionZoneMapIconViewPresenter.h"

#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "sea/tribes/TribesSystem.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/map/ZoneMapIslandViewPresenter.h"
#include "sea_ui/map/ZoneMapViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_enter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(InvasionZoneMapIconViewPresenter);

void InvasionZoneMapIconViewPresenter::Awake() {
    button->onClick.Add(this, [this] { OnTap(); });
}

void InvasionZoneMapIconViewPresenter::Setup(const Ref<RuntimeZoneObjectData>& record,
                                             const Handle<ZoneMapIslandViewPresenter>& island,
                                             const Handle<ZoneMapViewPresenter>& map) {
    zoneMapIslandViewPresenter = island;
    runtimeZoneObjectData = record;
    zoneMapViewPresenter = map;
    skirmishData = dataProviderSystem->GetSkirmish(record->tribeSkirmishId);
    tribeData = dataProviderSystem->GetTribeData(record->tribeId);
    // The icon counts down its own copy; the time in the record is not written here.
    remainingTime = record->tribeRemainingTime;
    invasionPosition = record->worldPos;
}

void InvasionZoneMapIconViewPresenter::Update() {
    if (!runtimeZoneObjectData) {
        return;
    }
    // Unscaled time keeps the countdown going when the game's clock is slowed or stopped.
    remainingTime -= GameTimeSystem::unscaledDeltaTime();
    // The last frame usually overshoots: 0.01 seconds left less a frame of 0.03 gives -0.02, which
    // is shown as zero.
    timer->SetText(TimeService::GetFormattedTime(std::max(remainingTime, 0.0f), /*showSeconds=*/true));
    if (remainingTime <= 0) {
        Arrive();
    }
}

void InvasionZoneMapIconViewPresenter::Arrive() {
    // Cleared before anything else, so that one Setup leads to one arrival: a later Update or tap
    // stops at its null check.
    runtimeZoneObjectData = nullptr;
    tribesSystem->UpdateZoneMapTribes(false, -1);
    if (zoneMapIslandViewPresenter) {
        zoneMapIslandViewPresenter->Refresh();
    }
    GetNode().SetActive(false);
    if (zoneMapViewPresenter) {
        zoneMapViewPresenter->OnRefresh();
    }
}

void InvasionZoneMapIconViewPresenter::OnTap() {
    if (!runtimeZoneObjectData) {
        return;
    }
    if (const auto screen =
            guiService->OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL)) {
        screen->InvasionSetupFromMap(tribeData, skirmishData, invasionPosition, runtimeZoneObjectData->uniqueId,
                                     runtimeZoneObjectData->tribeDestinationIslandZoneId);
    }
}

}  // namespace brinehold
