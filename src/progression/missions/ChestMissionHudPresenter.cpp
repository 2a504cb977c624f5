/*
 * Shows one chest mission slot on the HUD and handles its tooltip and collect buttons. Setup
 * stores the slot and the owner's callbacks, and the later handlers read that same slot, so its
 * state at the time of the press decides what they do. ToggleTooltip hides what is open, tells the
 * owner and then builds the tooltip for the state. Update refreshes the cooldown text, and
 * OnCollectButton hands the claim to ChestMissionSystem with a callback that switches the view to
 * cooldown.
 */
#include "progression/missions/ChestMissionHudPresenter.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/MissionSlotData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "progression/missions/ChestMissionSystem.h"
#include "progression/missions/ChestMissionToolTipActiveHudPresenter.h"
#include "progression/missions/ChestMissionToolTipInactiveHudPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ChestMissionHudPresenter);

// The handlers are added here and not in Setup, so calling Setup again for a new state does not
// add them twice.
void ChestMissionHudPresenter::Awake() {
    toolTipButton->onClick.Add(this, [this] { ToggleTooltip(); });
    collectButton->onClick.Add(this, [this] { OnCollectButton(); });
}

// Needs a slot: both callers test currentMissionSlotData first. A slot without a runtime task
// reads as Ships.
MissionType ChestMissionHudPresenter::Type() const {
    return currentMissionSlotData->runtimeTaskData ? currentMissionSlotData->runtimeTaskData->missionType
                                                   : MissionType::Ships;
}

void ChestMissionHudPresenter::Setup(const Ref<MissionSlotData>& missionSlotData, std::function<void()> tooltipOpen,
                                     std::function<void(MissionType)> tooltipCloseType,
                                     std::function<void()> toolTipCloseAll, bool isTutorialActive) {
    currentMissionSlotData = missionSlotData;
    tooltipOpenCallback = std::move(tooltipOpen);
    tooltipCloseCallback = std::move(tooltipCloseType);
    tooltipCloseAllCallback = std::move(toolTipCloseAll);
    fingerTutorial->SetActive(isTutorialActive);
    CloseTooltip();
    switch (missionSlotData->CurrentMissionState) {
        case MissionState::Cooldown:
            activeState->SetActive(false);
            inactiveState->SetActive(true);
            // SetupActiveState hides this button for a completed task, so the cooldown has to show
            // it again.
            toolTipButton->SetActive(true);
            break;
        case MissionState::Active:
            activeState->SetActive(true);
            inactiveState->SetActive(false);
            SetupActiveState();
            break;
        case MissionState::Locked:
            break;
    }
}

void ChestMissionHudPresenter::SetupActiveState() {
    const Ref<TaskData>& task = currentMissionSlotData->taskData;
    const Ref<RuntimeTaskData>& progress = currentMissionSlotData->runtimeTaskData;
    missionTypeActiveText->SetText(Localization::Translate(task->title));
    // A completed task shows a full bar and gives way to collecting: the tooltip button goes, and
    // the reward icon below is not touched.
    if (progress->completed) {
        missionProgressionActiveText->SetText(Localization::Translate("General/Claim"));
        missionProgressionActiveSlider->SetValueWithoutNotify(1);
        completedState->SetActive(true);
        toolTipButton->SetActive(false);
        return;
    }
    // The text rounds while the bar does not: 2.6 of 5 reads 3 / 5 with the bar at 0.52.
    missionProgressionActiveText->SetText(
        Format("{0} / {1}", Numbers::RoundToInt(progress->currentProgress), task->amount));
    // A missing reward is reported and the setup goes on, with the icon left as it was.
    if (const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(progress->rewardsObjectId)) {
        missionRewardActiveIcon->SetSprite(spriteAtlasService->GetSprite(reward->icon));
    } else {
        ErrorReporting::RecordException("[ChestMission]", "ChestMissionHudPresenter - Null reward data for " +
                                                              progress->rewardsObjectId + " - task ID: " + task->id);
    }
    completedState->SetActive(false);
    missionProgressionActiveSlider->SetValueWithoutNotify(
        task->amount != 0 ? progress->currentProgress / static_cast<float>(task->amount) : 0);
}

void ChestMissionHudPresenter::Update() {
    // Update can run before Setup has handed over a slot, so the null test comes first. The end of
    // the cooldown is not handled here; the text is merely rewritten.
    if (currentMissionSlotData && currentMissionSlotData->CurrentMissionState == MissionState::Cooldown) {
        missionProgressionInactiveText->SetText(
            TimeService::GetFormattedTime(currentMissionSlotData->remainingCooldownTime, /*showSeconds=*/false));
    }
}

void ChestMissionHudPresenter::SetupCooldownState() {
    activeState->SetActive(false);
    inactiveState->SetActive(true);
    toolTipButton->SetActive(true);
}

void ChestMissionHudPresenter::CloseTooltip() {
    for (const Handle<Node>& child : toolTipParent->Children()) {
        child->SetActive(false);
    }
}

void ChestMissionHudPresenter::ToggleTooltip() {
    if (!currentMissionSlotData) {
        return;
    }
    // The visible finger marks the tutorial as open; hiding it keeps later presses from completing
    // the tutorial again.
    if (fingerTutorial->ActiveSelf()) {
        fingerTutorial->SetActive(false);
        dataProviderSystem->CompleteTutorial(Constants::CHEST_MISSION_TUTORIAL_ID, /*flush=*/true);
    }
    toolTipParent->SetActive(true);
    // Has to come before a cell is created below, as it hides the children of toolTipParent and
    // would hide the new one too.
    CloseTooltip();
    if (tooltipCloseCallback) {
        tooltipCloseCallback(Type());
    }
    switch (currentMissionSlotData->CurrentMissionState) {
        case MissionState::Active: {
            // An active slot must have a runtime task, since it is read without a null test. A
            // completed one opens no tooltip, and the owner's open callback is skipped.
            if (currentMissionSlotData->runtimeTaskData->completed) {
                return;
            }
            const Handle<Node> cell = GameUtils::CreateComponent(
                *dataProviderSystem, Constants::TEMPLATE_CHEST_MISSION_TOOLTIP_ACTIVE, toolTipParent.Get());
            cell->GetScript<ChestMissionToolTipActiveHudPresenter>()->Setup(currentMissionSlotData,
                                                                            tooltipCloseAllCallback);
            break;
        }
        case MissionState::Cooldown: {
            const Handle<Node> cell = GameUtils::CreateComponent(
                *dataProviderSystem, Constants::TEMPLATE_CHEST_MISSION_TOOLTIP_INACTIVE, toolTipParent.Get());
            cell->GetScript<ChestMissionToolTipInactiveHudPresenter>()->Setup(currentMissionSlotData,
                                                                              tooltipCloseAllCallback);
            break;
        }
        case MissionState::Locked:
            return;
    }
    if (tooltipOpenCallback) {
        tooltipOpenCallback();
    }
}

void ChestMissionHudPresenter::OnCollectButton() {
    if (!currentMissionSlotData || currentMissionSlotData->CurrentMissionState != MissionState::Active) {
        ErrorReporting::RecordException(
            "Chest Mission System:",
            "Player tried to collect reward when it was complete, but mission state was not active");
        return;
    }
    // The view stays as it is until CollectCompletedTaskReward calls back, so the press by itself
    // does not show the cooldown.
    chestMissionSystem->CollectCompletedTaskReward(Type(), [this] { SetupCooldownState(); });
}

}  // namespace brinehold
