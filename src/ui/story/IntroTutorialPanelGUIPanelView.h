#pragma once

#include "ui/gui/GUIPanelView.h"

namespace brinehold {

/// The pictures of the opening story. Each stays for a moment before a tap can bring the next.
class IntroTutorialPanelGUIPanelView : public GUIPanelView {
public:
    void StartSceneSequence();
    /// Does nothing while the hint is hidden.
    void TransitionToNextScene();
    bool HasFinished() const;

    void DisableAllScenes();
    void EnableCurrentScene();
    void ResetTapToContinue();

private:
    void ShowScene(int index);

    ChildList<Node> scenes{this, "scenes"};
    Child<Node> tapToContinue{this, "tapToContinue"};
    Setting<float> delayTapContinue{this, "delayTapContinue", 1};
    int currentIndex = 0;
    bool canContinue = false;
};

}  // namespace brinehold
