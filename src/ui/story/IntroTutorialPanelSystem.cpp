/*
 * Connects the story panel to the tutorial. Initialize finds the view, hooks its buttons, opens
 * the panel if the first tutorial is not complete and starts the scenes. Taps then go through
 * OnTapToContinue, which closes the panel and notifies the tutorial service after the last
 * picture.
 */
#include "ui/story/IntroTutorialPanelSystem.h"

#include "app/base/constants/ViewIds.h"
#include "data/queries/DataProviderSystem.h"
#include "online_ui/settings/SettingsPanelViewPresenter.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/intro_tutorial_panel.h"
#include "ui/panel_ids/settings_panel.h"
#include "ui/story/IntroTutorialPanelGUIPanelView.h"

namespace brinehold {

namespace {

constexpr char FirstTutorialId[] = "merge_and_order";
constexpr char StoryToldTrigger[] = "complete_story_intro";

}  // namespace

void IntroTutorialPanelSystem::Initialize() {
    story = guiService->GetPanelView<IntroTutorialPanelGUIPanelView>(Constants::PANEL_ID_TUTORIAL_INTRO);
    story->GetView<GUIButtonView>(Constants::GUI_VIEW_ID_TUTORIAL_INTRO_TAP_CONTINUE)->AddListener(this, [this] {
        OnTapToContinue();
    });
    settingsButton = story->GetView<GUIButtonView>(Constants::GUI_VIEW_ID_TUTORIAL_INTRO_SETTINGS_BUTTON);
    // The settings button may be absent; the handle then stays empty, which is why Execute tests
    // it too.
    if (settingsButton) {
        settingsButton->AddListener(this, [this] { OpenSettings(); });
    }

    if (!dataProvider->IsTutorialComplete(FirstTutorialId)) {
        guiService->OpenPanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
    }
    story->StartSceneSequence();
}

void IntroTutorialPanelSystem::Execute() {
    if (settingsButton) {
        settingsButton->button->SetInteractable(!tutorialService->IsTutorialActive());
    }
}

void IntroTutorialPanelSystem::CloseIntroTutorial() {
    // The trigger goes out last, after the pictures are hidden and the panel has been told to
    // close.
    story->DisableAllScenes();
    guiService->ClosePanelView(Constants::PANEL_ID_TUTORIAL_INTRO);
    tutorialService->Notify(StoryToldTrigger);
}

void IntroTutorialPanelSystem::OnTapToContinue() {
    story->TransitionToNextScene();
    // A tap during the wait leaves the index alone, so this stays false. With three pictures, an
    // accepted tap on the third moves the index to 3 and closes the panel.
    if (story->HasFinished()) {
        CloseIntroTutorial();
    }
}

void IntroTutorialPanelSystem::OpenSettings() {
    // Tested again at the click, because the button's state is only as fresh as the last Execute.
    if (!tutorialService->IsTutorialActive()) {
        guiService->OpenPanelView<SettingsPanelViewPresenter>(Constants::PANEL_ID_SETTINGS_PANEL)->Setup();
    }
}

}  // namespace brinehold
