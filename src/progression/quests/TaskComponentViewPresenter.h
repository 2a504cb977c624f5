#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

struct RuntimeTaskData;
struct TaskData;

/// A task on its own card: done, open, or held back by the pirate level or by other tasks. No screen shows it yet.
class TaskComponentViewPresenter : public Script {
public:
    void Setup(const Ref<RuntimeTaskData>& runtimeTaskData, const Ref<TaskData>& taskData, const Ref<Sprite>& taskIcon,
               bool isLockedByPiratePower, bool isLockedByOtherTasks);

private:
    Child<Node> unlockedStateSceneObject{this, "unlockedStateSceneObject"};
    Child<Node> completeStateSceneObject{this, "completeStateSceneObject"};
    Child<Node> piratePowerLockedStateSceneObject{this, "piratePowerLockedStateSceneObject"};
    Child<Text> piratePowerLockedLevelText{this, "piratePowerLockedLevelText"};
    Child<Node> otherTasksLockedStateSceneObject{this, "otherTasksLockedStateSceneObject"};
    Child<Slider> progressFillSlider{this, "progressFillSlider"};
    Child<Text> progressAmountText{this, "progressAmountText"};
    Child<Image> icon{this, "icon"};
    Child<Text> descriptionText{this, "descriptionText"};
    Child<Text> descriptionCompletedText{this, "descriptionCompletedText"};
};

}  // namespace brinehold
