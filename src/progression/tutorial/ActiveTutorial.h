#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/progression/TutorialData.h"
#include "data/records/progression/TutorialStep.h"
#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

class DataBindingService;
class GUIPanelView;
class GUIService;
class TutorialService;

/// Where the current step of a running tutorial stands.
enum class TutorialState { Idle = 0, AwakeStep = 1, EnterStep = 2, ExitStep = 3 };

/// A tutorial while it runs: it walks its steps one by one. Each waits, fades in the tutorial panel with its speech
/// bubble and highlight, waits for the trigger that ends it, fades out and hands over to the next. Step timers run on
/// real time, so a step that stops the game still moves on. One object serves every run of its tutorial.
class ActiveTutorial : public virtual LifetimeOwner {
public:
    explicit ActiveTutorial(Ref<TutorialData> record);

    const Ref<TutorialData>& Record() const { return record; }
    const std::string& Id() const { return record->id; }

    /// Starts again from the first step.
    void Init(std::vector<Ref<TutorialStep>> tutorialSteps, GUIService& gui, DataBindingService& binding);
    void Update();
    /// Ends the current step if the trigger is its success trigger and the step is waiting for one.
    void Notify(const std::string& trigger);
    /// Runs the exit of every step, without moving on.
    void ForceComplete();
    /// Stops the panel's fade and gives back the game's time if a step had stopped it.
    void TearDown();

    Ref<TutorialStep> CurrentStep() const;
    std::string CurrentSuccTrigger() const;
    bool HasComplete() const;
    /// The step under way is the tutorial's last: once it is done, nothing more is said.
    bool IsAtLastStep() const { return !steps.empty() && stepIndex == static_cast<int>(steps.size()) - 1; }
    TutorialState Current() const { return current; }
    int StepIndex() const { return stepIndex; }

private:
    void AwakeStep(const Ref<TutorialStep>& step);
    void StartStep(const Ref<TutorialStep>& step);
    void ExitStep(const Ref<TutorialStep>& step, bool moveNext);
    /// Puts the step's words and hand away until what they speak of is on the level again.
    void WaitForItsObject(const Ref<TutorialStep>& step);
    void MoveToNextStep();
    void EnableTutorialUI();
    void DisableTutorialUI();
    void AnimateInTutorialUI();
    void AnimateOutTutorialUI();
    void Fade(float from, float to, float seconds);
    void ApplyAlpha(float alpha);

    enum class Stage { Awake, Start, Exit };
    void Hand(Stage stage, const std::vector<std::string>& actions);

    Ref<TutorialData> record;
    TutorialState current = TutorialState::Idle;
    int stepIndex = 0;
    std::vector<Ref<TutorialStep>> steps;
    float elapseTime = -1;
    GUIService* guiService = nullptr;
    DataBindingService* databinding = nullptr;
    Handle<GUIPanelView> panelView;
    std::optional<Tween> panelAnimation;
    /// A pausing step has stopped the game and not yet given its time back.
    bool holdsPause = false;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
