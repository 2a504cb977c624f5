#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/base/values/ServiceRect.h"
#include "data/records/common/TableRoot.h"
#include "data/records/enums/TutorialDialogType.h"
#include "data/records/enums/UIAnchor.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One step of a tutorial. Its words are the term "Tutorial/" followed by the id and the index. Times are in seconds.
struct TutorialStep {
    /// The tutorial's.
    std::string id;
    int index = 0;
    /// Time stands still during the step.
    bool pause = false;
    /// What ends the step.
    std::string successTrigger;
    float entryAnimLength = 0;
    float exitAnimationLength = 0;
    float stepDelay = 0;
    /// Run as the step starts to fade in.
    std::vector<std::string> awakeActions;
    /// Run once it has faded in.
    std::vector<std::string> startActions;
    /// Run as it starts to fade out.
    std::vector<std::string> preExitActions;
    /// Run once it has faded out.
    std::vector<std::string> exitActions;
    float maskAlpha = 0;
    /// The highlight, on a 1920 x 1080 screen, measured from maskAnchor.
    Services::Rect maskSize;
    TutorialDialogType dialogType = TutorialDialogType::None;
    /// A panel and a view in it to highlight instead.
    std::pair<std::string, std::string> maskGUIView;
    /// The position of the speech bubble's pivot, and its size.
    Services::Rect dialogSize;
    UIAnchor maskAnchor = UIAnchor::CenterTop;
    std::string dialogCustomImage;

    JSON_RECORD(TutorialStep, id, index, pause, successTrigger, entryAnimLength, exitAnimationLength, stepDelay,
                awakeActions, startActions, preExitActions, exitActions, maskAlpha, maskSize,
                (dialogType, "dialogType", JsonField::EnumAsName), maskGUIView, dialogSize,
                (maskAnchor, "maskAnchor", JsonField::EnumAsName), dialogCustomImage);
};

TABLE_ROOT(AvailableTutorialStepsRoot, TutorialStep);

}  // namespace brinehold
