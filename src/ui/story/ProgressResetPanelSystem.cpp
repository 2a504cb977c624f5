/*
 * Checks a stored flag at start-up and, if it is set, opens a panel and grants both currencies
 * shortly after. Confirming closes the panel and sets the flag to false.
 */
#include "ui/story/ProgressResetPanelSystem.h"

#include "app/base/constants/DataKeys.h"
#include "commands/utilities/GameUtils.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/async/Time.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"

namespace brinehold {

namespace {

// This id serves the lookup, the opening and the closing, so all three reach the same panel.
constexpr char PanelId[] = "progress_reset_panel";
// The panel's template shows these amounts.
constexpr int GoldCompensation = 10000;
constexpr int GemCompensation = 300;

}  // namespace

void ProgressResetPanelSystem::Initialize() {
    guiService->GetPanelView(PanelId)->GetView<GUIButtonView>("confirm")->AddListener(this, [this] { OnClose(); });
    // False is the fallback, so a store without this key shows no panel and grants nothing.
    if (database->Get<bool>(Constants::DB_KEY_RESET_PROGRESS, false)) {
        // Waits one frame's length, so the panel is not opened from within Initialize.
        GameUtils::DelayedCall(this, Time::DeltaTime(), [this] { Compensate(); });
    }
}

void ProgressResetPanelSystem::Compensate() {
    guiService->OpenPanelView(PanelId);
    currencyService->GainSC(GoldCompensation);
    currencyService->GainHC(GemCompensation);
}

void ProgressResetPanelSystem::OnClose() {
    guiService->ClosePanelView(PanelId);
    database->Set(Constants::DB_KEY_RESET_PROGRESS, false, /*persist=*/false, /*flush=*/false);
}

}  // namespace brinehold
