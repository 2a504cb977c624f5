/*
 * Prices and sells the skip of a slot's cooldown. Setup stores the slot, Update reprices it from
 * the time left, and the button leads through a balance check to a confirmation panel. Confirming
 * spends the currency and dispatches the skip event, on which ChestMissionSystem draws the next
 * task; this script does not change the slot itself.
 */
#include "progression/missions/ChestMissionToolTipInactiveHudPresenter.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/MissionSlotData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/out_of_gems_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ChestMissionToolTipInactiveHudPresenter);

void ChestMissionToolTipInactiveHudPresenter::Awake() {
    speedUpButton->onClick.Add(this, [this] { OnSkipButton(); });
}

void ChestMissionToolTipInactiveHudPresenter::Setup(const Ref<MissionSlotData>& missionSlotData,
                                                    std::function<void()> closeTooltip) {
    currentMissionSlotData = missionSlotData;
    closeTooltipCompletion = std::move(closeTooltip);
    // Sets the price at once, so the button need not wait for the first Update to show one.
    RefreshCost();
}

void ChestMissionToolTipInactiveHudPresenter::Update() {
    RefreshCost();
}

// The price shrinks with the time left, rounded up and held at 1 or more. With a cooldown of 3600,
// 900 left and a full price of 10, the share is 0.25 and 2.5 becomes 3; with nothing left the
// product is 0 and the price is 1.
void ChestMissionToolTipInactiveHudPresenter::RefreshCost() {
    if (!currentMissionSlotData) {
        return;
    }
    const float cooldown = static_cast<float>(dataProviderSystem->GetGameConfig()->chestMissionCooldownTime);
    const float share = currentMissionSlotData->remainingCooldownTime / cooldown;
    currentSkipCost = Numbers::TruncateToInt(
        std::max(std::ceil(share * static_cast<float>(currentMissionSlotData->hcSkipCost)), 1.0f));
    costText->SetText(std::to_string(currentSkipCost));
}

void ChestMissionToolTipInactiveHudPresenter::OnSkipButton() {
    if (!currentMissionSlotData) {
        return;
    }
    const std::string taskId =
        currentMissionSlotData->runtimeTaskData ? currentMissionSlotData->runtimeTaskData->taskId : "";
    if (currentSkipCost <= 0) {
        ErrorReporting::RecordException(
            "Chest Mission Skip",
            Format("Current mission: {0} has invalid skip value: {1} (original: {2} remaining time: {3})", taskId,
                   currentSkipCost, currentMissionSlotData->hcSkipCost, currentMissionSlotData->remainingCooldownTime));
        return;
    }
    // A balance equal to the price is enough; below it the out-of-gems panel opens and no
    // confirmation follows.
    if (runtimeCurrencyDataService->GetRuntimeCurrencyData()->hardCurrency < currentSkipCost) {
        guiServices->OpenPanelView(Constants::PANEL_ID_OUT_OF_GEMS);
        return;
    }
    // Copies for the callback, which runs later: Update can go on lowering currentSkipCost while
    // the panel is open, and the player pays the price named in the text.
    const int cost = currentSkipCost;
    const Ref<MissionSlotData> slot = currentMissionSlotData;
    const std::string text =
        Format(Localization::Translate("General/CompleteOrderConfirmation"), ConversionUtils::FormatCost(cost));
    guiServices->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(
            Localization::Translate("General/CompleteOrder"), text,
            [this, cost, slot, taskId] {
                runtimeCurrencyDataService->SpendHC(cost);
                const MissionType type =
                    slot->runtimeTaskData ? slot->runtimeTaskData->missionType : MissionType::Ships;
                AnalyticTracker::TrackChestMission(Constants::ANALYTIC_CHEST_MISSION_SKIP, std::string(EnumName(type)),
                                                   taskId, "", cost);
                AnalyticTracker::TrackSpendHC("chest_mission", cost, taskId, "complete_time");
                // Comes after the type is read and the cost is spent, since the handler puts a new
                // slot in the record; the captured Ref still points to the old one.
                EventDispatcherService<MissionType>::Dispatch(Constants::EVENT_MISSION_COOLDOWN_SKIPPED, type);
                SetActive(false);
            },
            /*isHcSpendConfirmationPanel=*/true);
}

void ChestMissionToolTipInactiveHudPresenter::TooltipCloseOnCompleteHandler() {
    if (closeTooltipCompletion) {
        closeTooltipCompletion();
    }
}

}  // namespace brinehold
