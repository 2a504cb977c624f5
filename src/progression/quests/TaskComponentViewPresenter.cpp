/*
 * Fills one task card from the task's saved progress and its record, choosing a single state node
 * to show and writing the same description to both text fields.
 */
#include "progression/quests/TaskComponentViewPresenter.h"

#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

REGISTER_SCRIPT(TaskComponentViewPresenter);

void TaskComponentViewPresenter::Setup(const Ref<RuntimeTaskData>& runtimeTaskData, const Ref<TaskData>& taskData,
                                       const Ref<Sprite>& taskIcon, bool isLockedByPiratePower,
                                       bool isLockedByOtherTasks) {
    const bool complete = runtimeTaskData->completed;
    // At most one state is active, by priority: complete beats both locks, and the pirate power
    // lock beats the one from other tasks. A finished task therefore never shows as locked, even
    // if a lock flag is still passed in.
    completeStateSceneObject->SetActive(complete);
    unlockedStateSceneObject->SetActive(!complete && !isLockedByPiratePower && !isLockedByOtherTasks);
    piratePowerLockedStateSceneObject->SetActive(!complete && isLockedByPiratePower);
    piratePowerLockedLevelText->SetText(std::to_string(taskData->levelUnlock));
    otherTasksLockedStateSceneObject->SetActive(!complete && !isLockedByPiratePower && isLockedByOtherTasks);
    const float amount = static_cast<float>(taskData->amount);
    // An amount of 0 would divide by zero, so the bar stays empty then. Progress 2.5 of 5 fills
    // half the bar, while the text below rounds down to 2/5.
    progressFillSlider->SetValueWithoutNotify(amount > 0 ? runtimeTaskData->currentProgress / amount : 0);
    progressAmountText->SetText(
        Format("{0}/{1}", Numbers::FloorToInt(runtimeTaskData->currentProgress), taskData->amount));
    icon->SetSprite(taskIcon);
    const std::string description = Localization::Translate(taskData->title);
    descriptionText->SetText(description);
    descriptionCompletedText->SetText(description);
}

}  // namespace brinehold
