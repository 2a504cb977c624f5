/*
 * Steps through a list of scene nodes with at most one active, keeping its place in currentIndex.
 * ShowScene moves the index, hides every scene, shows the new one and restarts the wait that
 * canContinue guards. With three scenes, indices 0 to 2 show a picture and index 3 means finished.
 */
#include "ui/story/IntroTutorialPanelGUIPanelView.h"

#include "analytics/AnalyticTracker.h"
#include "commands/utilities/GameUtils.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(IntroTutorialPanelGUIPanelView);

void IntroTutorialPanelGUIPanelView::StartSceneSequence() {
    ShowScene(0);
}

void IntroTutorialPanelGUIPanelView::TransitionToNextScene() {
    if (canContinue) {
        ShowScene(currentIndex + 1);
    }
}

bool IntroTutorialPanelGUIPanelView::HasFinished() const {
    return currentIndex >= static_cast<int>(scenes.size());
}

void IntroTutorialPanelGUIPanelView::DisableAllScenes() {
    for (const Handle<Node>& scene : scenes) {
        scene->SetActive(false);
    }
}

void IntroTutorialPanelGUIPanelView::EnableCurrentScene() {
    // One past the last index has no scene, so leaving here keeps `at` from throwing and reports
    // no extra step.
    if (HasFinished()) {
        return;
    }
    AnalyticTracker::TrackTutorial("intro_tutorial", currentIndex + 1);
    scenes.at(currentIndex)->SetActive(true);
}

void IntroTutorialPanelGUIPanelView::ResetTapToContinue() {
    // The gate shuts at once, so a quick second tap cannot skip the new picture.
    canContinue = false;
    tapToContinue->SetActive(false);
    const auto allowTap = [this] {
        tapToContinue->SetActive(true);
        canContinue = true;
    };
    // Runs on unscaled time, so a stopped game clock does not hold the hint back.
    GameUtils::DelayedCall(this, delayTapContinue, allowTap, /*ignoreTimeScale=*/true);
}

void IntroTutorialPanelGUIPanelView::ShowScene(int index) {
    currentIndex = index;
    DisableAllScenes();
    EnableCurrentScene();
    ResetTapToContinue();
}

}  // namespace brinehold
