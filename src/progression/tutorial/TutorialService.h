#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ActiveTutorial;
class DataBindingService;
class DataProviderSystem;
class GUIService;
class RuntimePlayerDataService;
class SceneSystem;
class TutorialActionHandler;
struct TutorialStep;

/// Runs one tutorial at a time, led by the triggers that the whole game sends. A trigger either ends the step that
/// waits for it or, while nothing runs, starts the first tutorial that it sets off and that may run. Finished
/// tutorials are remembered in the save under "complete_" and their id; nothing else of a tutorial is saved.
class TutorialService : public IInitializeSystem,
                        public IExecuteSystem,
                        public ITearDownSystem,
                        public IEventListener<> {
public:
    static constexpr float POST_GAME_LOAD_TUTORIAL_DELAY_SECONDS = 1.0f;

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;

    void Notify(const std::string& trigger);
    /// True when a tutorial started. A running one is marked complete first, whether or not another replaces it.
    bool TryLoadTutorial(const std::string& trigger);
    bool CanTutorialBeLoaded(const ActiveTutorial& tutorial, const std::string& trigger) const;
    /// Of the first tutorial that this trigger starts; false when none does.
    bool IsTutorialComplete(const std::string& trigger) const;
    bool IsTutorialActive() const;
    /// Marlow's words are on the screen: a step with a speech bubble shows. Other screens wait for them to be read.
    bool IsSpeaking() const;
    /// News that stands over the tutorial's layer, such as a level-up, takes the taps that would put its words away.
    bool AreWordsCoveredByNews() const;
    /// A step that points at the island or the HUD, or shows a drag on the island, says what to do there, and so is
    /// not told while a screen lies over them, but for the Tasks, which such a step puts away itself, and a screen that
    /// it closes: it waits to awake.
    bool WaitsForAScreenToGo(const TutorialStep& step) const;
    /// A step that stands until something is done to an object of the world (a palm to tap, a sign on the fog) speaks
    /// of that object, which its hand shows or its trigger names. Away from the islands, at sea or in a battle, where
    /// there is none, its words and its hand are not told: they wait for the next island. Words put away by any tap
    /// never wait so.
    bool WaitsForItsObject(const TutorialStep& step) const;
    /// A tutorial that the loading of an island sets off is about that island's objects: there, the object that its
    /// step waits for is gone for good, and what the step asked for has been done another way.
    bool HasLostItsObject(const ActiveTutorial& tutorial) const;

    void CompleteTutorial(const std::string& id, bool flush);
    void CompleteCurrentTutorial();
    void CompleteAllTutorials();
    /// Only writes the record; whatever runs goes on.
    void ForceCompleteTutorial(const std::string& id, bool flush);

    void AddActionHandler(Ref<TutorialActionHandler> handler);

    /// From the start of the game until a second after it has finished loading.
    bool IsGameInitialising() const { return isGameInitialising; }
    void GameInitialisationFinished() { isGameInitialising = false; }

    std::vector<Ref<TutorialActionHandler>> actionHandlers;
    std::vector<Ref<TutorialStep>> allTutSteps;
    std::vector<Ref<ActiveTutorial>> availableTutorials;
    Ref<ActiveTutorial> activeTut;
    bool isGameInitialising = true;

private:
    void LoadTables();
    /// Forgets the running tutorial without its exit, giving back the game's time if one of its steps had stopped it.
    void DropActiveTutorial();
    std::vector<Ref<TutorialStep>> StepsOf(const std::string& tutorialId) const;
    /// The step waits for a deed on an object of the world, and the loaded level has no such object.
    bool SpeaksOfAnAbsentObject(const TutorialStep& step) const;

    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<DataBindingService> dataBinding;
    Injected<SceneSystem> sceneSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
