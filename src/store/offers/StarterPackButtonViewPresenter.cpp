/*
 * Runs the starter pack offer from the HUD, frame by frame: it starts the offer, shows the time
 * left and hides the button at the end. Update turns on the end time in the player's runtime data.
 * While that is unset it tests the starting conditions, and once it is set it counts down or
 * dismisses. Awake hides the button, so it stays out of sight until Update decides to show it.
 */
#include "store/offers/StarterPackButtonViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"
#include "store/offers/StarterPackViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/panel_ids/starter_pack_panel.h"
#include "ui/player_level/PirateLevelViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(StarterPackButtonViewPresenter);

namespace {

constexpr char HudScreen[] = "StarterPackHUD";

}  // namespace

void StarterPackButtonViewPresenter::Awake() {
    OpenButton->onClick.Add(this, [this] { Open(); });
    OpenButton->GetNode().SetActive(false);
}

void StarterPackButtonViewPresenter::Update() {
    // Nothing resets this flag, so after a dismissal the script does no more work and the button
    // stays hidden.
    if (dismissed) {
        return;
    }
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    if (!player->starterPackEndTime) {
        // The offer starts the first time the button may show: once the shop is open to the player, and the screen is
        // clear for it. It used to take the Tasks screen away from under the finger that was collecting a chapter, with
        // the new level's celebration on top of both.
        if (!IsWithinReach() || tutorialService->IsTutorialActive() || !IsScreenClear()) {
            return;
        }
        const float duration = Injected<DataProviderSystem>()->GetGameConfig()->starterPackDurationSeconds;
        // Setting the end time is what marks the offer as started, and later frames skip this
        // branch. With a duration of 86400 seconds the offer ends one day from now by server time.
        player->starterPackEndTime = timeService->GetServerTime().AddSeconds(duration);
        AnalyticTracker::TrackStoreFunnel("StarterPack", "first_popup", "", HudScreen, "", "");
        // The first showing of the button announces the offer with its panel; after that the button alone keeps it.
        OpenButton->GetNode().SetActive(true);
        Open();
        return;
    }
    // OfferIsOver dereferences the end time, so it may be asked only after the branch above has
    // made sure there is one.
    if (OfferIsOver()) {
        Dismiss();
        return;
    }
    OpenButton->GetNode().SetActive(true);
    timeRemaining = static_cast<float>((*player->starterPackEndTime - timeService->GetServerTime()).TotalSeconds());
    // The server time is read again after OfferIsOver, so the remainder can have slipped just
    // below zero; the clamp shows zero then.
    timerLabel->SetText(TimeService::GetShortFormattedTime(std::max(0.0f, timeRemaining)));
}

bool StarterPackButtonViewPresenter::IsWithinReach() const {
    const Ref<RuntimeProgressionData> progress = progression->GetRuntimeProgressionData();
    // Both must hold: level 3 without the visit brings no offer, and neither does the visit at
    // level 2.
    return progress->pirateLevel >= OfferLevel && Lists::Contains(progress->visitedIslands, Constants::CAMP_LEVEL_ID);
}

bool StarterPackButtonViewPresenter::IsScreenClear() {
    const Handle<PirateLevelViewPresenter> level =
        guiService->GetPanelView<PirateLevelViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_HUD);
    // A level panel that is not found counts as having nothing to celebrate.
    return !guiService->AreNonStatePanelsOpen() && !(level && level->IsCelebrationDue());
}

bool StarterPackButtonViewPresenter::OfferIsOver() const {
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    const auto bought = [&](const char* pack) {
        return std::ranges::find(player->purchasedPremiumItems, pack) != player->purchasedPremiumItems.end();
    };
    // One pack alone does not end the offer, which runs on for the other.
    if (bought(Constants::STARTER_PACK_SMALL_ID) && bought(Constants::STARTER_PACK_LARGE_ID)) {
        return true;
    }
    // A remainder of exactly zero already counts as over.
    return *player->starterPackEndTime - timeService->GetServerTime() <= TimeSpan();
}

void StarterPackButtonViewPresenter::Dismiss() {
    dismissed = true;
    OpenButton->GetNode().SetActive(false);
}

void StarterPackButtonViewPresenter::Open() {
    // Open serves both the press and the first showing, so the first showing sends this event
    // right after its own first_popup.
    AnalyticTracker::TrackStoreFunnel("StarterPack", "storeOpen", "", HudScreen, "", "");
    if (const auto panel =
            guiService->OpenPanelView<StarterPackViewPresenter>(Constants::PANEL_ID_STARTER_PACK_PANEL)) {
        panel->Setup();
    }
    guiService->ChangeState(Constants::GUI_STATE_ID_STARTER_PACK_PANEL);
}

}  // namespace brinehold
