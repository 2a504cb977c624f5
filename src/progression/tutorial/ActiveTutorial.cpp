/*
 * Takes a tutorial through its steps as a small state machine that Update drives. elapseTime is
 * the one countdown: it measures the step's delay in AwakeStep, the fade in during EnterStep and
 * the fade out during ExitStep, while Idle has no timer and waits for Notify. What a step shows
 * goes out through data bindings, and its action lists go to the handlers of TutorialService. Init
 * has to run before Update, since it supplies the steps, the services and the panel that the other
 * methods use. Moving past the last step has TutorialService complete the tutorial.
 */
#include "progression/tutorial/ActiveTutorial.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/utils/NodeExtensions.h"
#include "platform/async/Time.h"
#include "platform/render/Input.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialActionHandler.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/tutorial_panel.h"

namespace brinehold {

namespace {

/// A timer is armed while it has not yet run out; one that has fired stays below zero.
bool IsArmed(float elapseTime) {
    // Zero counts as armed, so a step with no delay still fires at the next Update. Once the
    // countdown has passed below zero, as at -0.01, it is spent until it is set again.
    return elapseTime > -std::numeric_limits<float>::denorm_min();
}

}  // namespace

ActiveTutorial::ActiveTutorial(Ref<TutorialData> record) : record(std::move(record)) {}

void ActiveTutorial::Init(std::vector<Ref<TutorialStep>> tutorialSteps, GUIService& gui, DataBindingService& binding) {
    TearDown();
    steps = std::move(tutorialSteps);
    guiService = &gui;
    databinding = &binding;
    stepIndex = 0;
    current = TutorialState::AwakeStep;
    elapseTime = steps.empty() ? 0 : steps.front()->stepDelay;
    panelView = gui.GetPanelView<GUIPanelView>(Constants::PANEL_VIEW_ID_TUTORIAL);
    if (!panelView) {
        throw std::runtime_error(
            "Could not find tutorial panel, please condif a panle in the gui config file with id: tutorial_panel");
    }
    EventDispatcherService<Ref<TutorialData>>::Dispatch(Constants::EVENT_TUT_INIT, record);
}

Ref<TutorialStep> ActiveTutorial::CurrentStep() const {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps.at(stepIndex);
}

std::string ActiveTutorial::CurrentSuccTrigger() const {
    const Ref<TutorialStep> step = CurrentStep();
    return step ? step->successTrigger : "";
}

bool ActiveTutorial::HasComplete() const {
    return stepIndex < 0 || stepIndex >= static_cast<int>(steps.size());
}

void ActiveTutorial::Update() {
    if (IsArmed(elapseTime)) {
        elapseTime -= Time::UnscaledDeltaTime();
        if (elapseTime < 0 && !HasComplete()) {
            switch (current) {
                case TutorialState::AwakeStep:
                    if (tutorialService->HasLostItsObject(*this)) {
                        tutorialService->CompleteTutorial(Id(), /*flush=*/true);
                        return;
                    }
                    // Its time has come, but a screen hides where its hand would send the player, or what it speaks
                    // of is not on this level: it waits, armed, until the screen goes or a level with it is loaded.
                    if (tutorialService->WaitsForAScreenToGo(*CurrentStep()) ||
                        tutorialService->WaitsForItsObject(*CurrentStep())) {
                        // The countdown has just gone below zero, which counts as spent; back at 0
                        // it is armed, and the checks run again at the next Update.
                        elapseTime = 0;
                        break;
                    }
                    AwakeStep(CurrentStep());
                    break;
                case TutorialState::EnterStep:
                    // Idle comes before the start actions because Notify takes a trigger only in
                    // that state: one raised by a start action itself would otherwise be lost.
                    current = TutorialState::Idle;
                    StartStep(CurrentStep());
                    break;
                case TutorialState::ExitStep:
                    ExitStep(CurrentStep(), /*moveNext=*/true);
                    break;
                case TutorialState::Idle:
                    break;
            }
        }
    }
    // Looked up anew, since the switch may have moved on to another step; it is null once the
    // steps have run out.
    const Ref<TutorialStep> step = CurrentStep();
    if (current == TutorialState::Idle && step && tutorialService->WaitsForItsObject(*step)) {
        WaitForItsObject(step);
        return;
    }
    // The tap that puts away a level-up shown over the words is the level-up's: the words, and the hand with them,
    // still wait for the player to read them.
    if (current == TutorialState::Idle && step && Input::PointerWentDown() &&
        step->dialogType == TutorialDialogType::InteractiveDialog && !tutorialService->AreWordsCoveredByNews()) {
        Notify(step->successTrigger);
    }
}

void ActiveTutorial::Notify(const std::string& trigger) {
    // Triggers that come during a delay or a fade are dropped, not kept for later, and so is a
    // repeat of the one that has just ended the step.
    if (current != TutorialState::Idle || HasComplete()) {
        return;
    }
    const Ref<TutorialStep> step = CurrentStep();
    if (trigger != step->successTrigger) {
        return;
    }
    AnalyticTracker::TrackTutorial(Id(), step->index);
    current = TutorialState::ExitStep;
    elapseTime = step->exitAnimationLength;
    ErrorReporting::RecordKey("current_tutorial_step", step->id);
    ErrorReporting::RecordKey("current_tutorial_step_index", std::to_string(step->index));
    // Pre-exit actions have no stage of their own; the handlers get them as awake actions. The
    // state is already ExitStep, so a trigger they raise does not end the step twice.
    Hand(Stage::Awake, step->preExitActions);
    AnimateOutTutorialUI();
    // Starts the countdown within this call: with an exit length of 0 and a frame of 0.02 it
    // reaches -0.02, and the step exits at once.
    Update();
}

void ActiveTutorial::AwakeStep(const Ref<TutorialStep>& step) {
    current = TutorialState::EnterStep;
    elapseTime = step->entryAnimLength;
    Hand(Stage::Awake, step->awakeActions);
    if (step->pause) {
        Time::SetTimeScale(0);
        holdsPause = true;
    }
    EnableTutorialUI();
    guiService->OpenPanelView(Constants::PANEL_VIEW_ID_TUTORIAL, /*isGlobal=*/true);
    AnimateInTutorialUI();
}

void ActiveTutorial::StartStep(const Ref<TutorialStep>& step) {
    Hand(Stage::Start, step->startActions);
}

void ActiveTutorial::ExitStep(const Ref<TutorialStep>& step, bool moveNext) {
    Hand(Stage::Exit, step->exitActions);
    if (step->pause) {
        Time::SetTimeScale(1);
        holdsPause = false;
    }
    DisableTutorialUI();
    guiService->ClosePanelView(Constants::PANEL_VIEW_ID_TUTORIAL, /*refreshPanels=*/true);
    // Last, because MoveToNextStep may awake the next step within this call and open the panel
    // again; closing it afterwards would hide the new words.
    if (moveNext) {
        MoveToNextStep();
    }
}

void ActiveTutorial::WaitForItsObject(const Ref<TutorialStep>& step) {
    // The player has left what the words speak of: they and the hand are put away as the step ends, and the step
    // waits to awake again, as it waited for its time.
    Hand(Stage::Awake, step->preExitActions);
    if (std::exchange(holdsPause, false)) {
        Time::SetTimeScale(1);
    }
    DisableTutorialUI();
    guiService->ClosePanelView(Constants::PANEL_VIEW_ID_TUTORIAL, /*refreshPanels=*/true);
    // stepIndex stays and no completion is announced, so the same step comes up again with its
    // awake and start actions. A timer of 0 is armed, so Update goes back to testing for the
    // object without serving stepDelay a second time.
    current = TutorialState::AwakeStep;
    elapseTime = 0;
}

void ActiveTutorial::MoveToNextStep() {
    if (HasComplete()) {
        return;
    }
    const Ref<TutorialStep> finished = CurrentStep();
    ErrorReporting::RecordKey("last_completed_tutorial_step", Id() + "_" + std::to_string(finished->index));
    // stepIndex still points at the finished step here, so a listener that asks for CurrentStep
    // gets the step it is told about.
    EventDispatcherService<Ref<TutorialStep>>::Dispatch(Constants::EVENT_TUT_STEP_COMPLETE, finished);
    ++stepIndex;
    if (HasComplete()) {
        tutorialService->CompleteTutorial(Id(), /*flush=*/true);
        return;
    }
    current = TutorialState::AwakeStep;
    elapseTime = CurrentStep()->stepDelay;
    Update();
}

void ActiveTutorial::ForceComplete() {
    // The pre-exit actions are those of the step that is current, once for every step: that is how a tutorial that is
    // cut short has always behaved, and the data is written for it.
    const std::vector<Ref<TutorialStep>> all = steps;
    // stepIndex does not move in this loop. With three steps and the second current, the second's
    // pre-exit actions run three times, followed in turn by the exit actions of the first, second
    // and third. The loop walks a copy, so a handler that leads to a new Init cannot pull the list
    // from under it.
    for (const Ref<TutorialStep>& step : all) {
        if (const Ref<TutorialStep> currentStep = CurrentStep()) {
            Hand(Stage::Awake, currentStep->preExitActions);
        }
        ExitStep(step, /*moveNext=*/false);
    }
}

// Init calls this as well, so a new run starts without the last run's fade and without a stop of
// the game's time that it still held.
void ActiveTutorial::TearDown() {
    if (panelAnimation) {
        panelAnimation->Cancel();
        panelAnimation.reset();
    }
    if (std::exchange(holdsPause, false)) {
        Time::SetTimeScale(1);
    }
}

void ActiveTutorial::EnableTutorialUI() {
    const Ref<TutorialStep> step = CurrentStep();
    databinding->AddData(Constants::DATABINDING_TUTORIAL_ENABLE_PATH, true);
    databinding->AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH, std::optional<Services::Rect>(step->maskSize));
    databinding->AddData(Constants::DATABINDING_TUTORIAL_MASK_ANCHOR_PATH, step->maskAnchor);
    databinding->AddData(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH, step->maskGUIView);
    // The type is sent ahead of the size: DialogBindingComponent chooses its active dialog by the
    // type and ignores a size that arrives while it has none.
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, step->dialogType);
    // A step without a speech bubble has no words to look up.
    const bool speaks = step->dialogType != TutorialDialogType::None;
    // The key joins id and index without a separator: id "build" and index 2 look up
    // "Tutorial/build2".
    databinding->AddData(
        Constants::DATABINDING_TUTORIAL_DIALOG_TEXT_PATH,
        speaks ? Localization::Translate("Tutorial/" + step->id + std::to_string(step->index)) : std::string());
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_SIZE_PATH,
                         std::optional<Services::Rect>(step->dialogSize));
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_CUSTOM_IMAGE_PATH, step->dialogCustomImage);
}

void ActiveTutorial::DisableTutorialUI() {
    const Ref<TutorialStep> step = CurrentStep();
    databinding->AddData(Constants::DATABINDING_TUTORIAL_ENABLE_PATH, false);
    databinding->AddData(Constants::DATABINDING_TUTORIAL_MASK_PATH, std::optional<Services::Rect>());
    databinding->AddData(Constants::DATABINDING_TUTORIAL_MASK_VIEW_PATH,
                         step ? step->maskGUIView : std::pair<std::string, std::string>());
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, TutorialDialogType::None);
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_TEXT_PATH, std::string());
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_SIZE_PATH, std::optional<Services::Rect>());
    databinding->AddData(Constants::DATABINDING_TUTORIAL_DIALOG_CUSTOM_IMAGE_PATH, std::string());
}

void ActiveTutorial::AnimateInTutorialUI() {
    const Ref<TutorialStep> step = CurrentStep();
    Fade(0, 1, step ? step->entryAnimLength : 0);
}

void ActiveTutorial::AnimateOutTutorialUI() {
    const Ref<TutorialStep> step = CurrentStep();
    Fade(1, 0, step ? step->exitAnimationLength : 0);
}

void ActiveTutorial::Fade(float from, float to, float seconds) {
    if (panelAnimation) {
        panelAnimation->Cancel();
    }
    // Unscaled, since a pausing step has set the time scale to 0 before its fade in begins; on
    // scaled time the panel would stay at alpha 0.
    panelAnimation = Tweens::Value(this, from, to, seconds, [this](float value) { ApplyAlpha(value); })
                         .SetUnscaled()
                         .OnComplete(this, [this] { panelAnimation.reset(); });
}

void ActiveTutorial::ApplyAlpha(float alpha) {
    // Past the last step CurrentStep is null, and the mask's alpha below is read from it.
    if (!panelView || HasComplete()) {
        return;
    }
    if (const Handle<CanvasGroup> group = panelView->GetScript<CanvasGroup>()) {
        group->alpha = alpha;
    } else {
        ExtensionMethods::SetAlpha(panelView->GetNode(), alpha, /*recursive=*/true);
    }
    // Set after the panel, because the recursive SetAlpha above would overwrite the alpha of a
    // mask inside it. A maskAlpha of 0.6 with the fade at 0.5 gives 0.3.
    if (const Handle<Script> mask = panelView->GetView("mask")) {
        const float maskAlpha = CurrentStep()->maskAlpha * alpha;
        ExtensionMethods::SetAlpha(mask->GetNode(), maskAlpha, /*recursive=*/true);
        // The dimming is drawn by a mask of its own, which has no image.
        if (const Handle<Graphic> dimming = mask->GetScript<Graphic>()) {
            dimming->SetAlpha(maskAlpha);
        }
    }
}

void ActiveTutorial::Hand(Stage stage, const std::vector<std::string>& actions) {
    // Copied, so that an action that changes the service's handlers does not upset the loop. Each
    // handler gets the whole list of actions.
    const std::vector<Ref<TutorialActionHandler>> handlers = tutorialService->actionHandlers;
    for (const Ref<TutorialActionHandler>& handler : handlers) {
        switch (stage) {
            case Stage::Awake:
                handler->HandleAwakeActions(actions);
                break;
            case Stage::Start:
                handler->HandleStartActions(actions);
                break;
            case Stage::Exit:
                handler->HandleExitActions(actions);
                break;
        }
    }
}

}  // namespace brinehold
