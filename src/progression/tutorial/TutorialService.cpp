/*
 * Loads the tables of tutorials and steps, picks the tutorial that a trigger starts, and passes
 * later triggers to it until it is dropped or completed. Initialize has to run first, since every
 * search reads the lists that it fills. The running tutorial lives in activeTut, which decides
 * where a trigger goes, while completion is read from and written to the data provider. The
 * remaining queries read a step's action and trigger strings against the open panels and the
 * loaded scene, to tell whether its words have to wait.
 */
#include "progression/tutorial/TutorialService.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/utils/AssetUtils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/enums/TutorialDialogType.h"
#include "data/records/progression/TutorialData.h"
#include "data/records/progression/TutorialStep.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Lists.h"
#include "platform/render/Input.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialActionHandler.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelEntry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pirate_levelUp_dialog.h"
#include "ui/panel_ids/quest_panel.h"

namespace brinehold {

namespace {

constexpr char DataErrorName[] = "[TUTORIAL] Tutorial data error";

/// The text before the first `separator` and after it: all of it and nothing when there is none.
std::pair<std::string, std::string> SplitOnce(const std::string& text, char separator) {
    // Only the first separator counts: "a?b?c" gives "a" and "b?c". A text that ends in its
    // separator, "a?", gives the same pair as "a", so callers test the second part for being
    // empty.
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

// A table that cannot be read is reported and comes back as nullopt, which LoadTables turns into
// an empty list, so the game goes on without tutorials.
template <class Root>
std::optional<typename Root::Rows> LoadFromAsset(DataProviderSystem& dataProvider, const char* dataId) {
    try {
        return Utils::LoadJsonAddressableSync<Ref<Root>>(dataProvider.GetDataPath(dataId))->root;
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(DataErrorName, std::string("The table ") + dataId +
                                                           " could not be read, so no tutorial runs: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

void TutorialService::Initialize() {
    isGameInitialising = true;
    LoadTables();
    activeTut = nullptr;
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
}

// Asks the data provider for each table first and reads the asset only when it has none. The steps
// have to be filtered before the tutorials, because the check for a tutorial without steps looks
// in allTutSteps: one whose steps all lack a success trigger is left out as well.
void TutorialService::LoadTables() {
    auto tutorials = dataProvider->GetAvailableTutorials();
    if (!tutorials) {
        tutorials = LoadFromAsset<AvailableTutorialsRoot>(*dataProvider, Constants::DB_KEY_TUTORIALS_DATA);
    }
    auto steps = dataProvider->GetAllTutorialsSteps();
    if (!steps) {
        steps = LoadFromAsset<AvailableTutorialStepsRoot>(*dataProvider, Constants::DB_KEY_TUTORIAL_STEPS_DATA);
    }
    allTutSteps.clear();
    for (const Ref<TutorialStep>& step : steps.value_or(std::vector<Ref<TutorialStep>>())) {
        // A step that nothing can end would hold the player for good.
        if (step->successTrigger.empty()) {
            ErrorReporting::RecordException(DataErrorName, "Step " + std::to_string(step->index) + " of tutorial " +
                                                               step->id + " has no success trigger and is left out.");
            continue;
        }
        allTutSteps.push_back(step);
    }
    availableTutorials.clear();
    for (const Ref<TutorialData>& tutorial : tutorials.value_or(std::vector<Ref<TutorialData>>())) {
        if (StepsOf(tutorial->id).empty()) {
            ErrorReporting::RecordException(DataErrorName,
                                            "Tutorial " + tutorial->id + " has no steps and is left out.");
            continue;
        }
        availableTutorials.push_back(MakeRef<ActiveTutorial>(tutorial));
    }
}

void TutorialService::Receive(const std::string& eventId) {
    if (eventId != Constants::EVENT_START_GAME_COMPLETED) {
        return;
    }
    // The flag falls only after the delay, so IsGameInitialising still answers true when the event
    // arrives.
    GameUtils::DelayedCall(this, POST_GAME_LOAD_TUTORIAL_DELAY_SECONDS, [this] { GameInitialisationFinished(); });
}

void TutorialService::Execute() {
    if (activeTut) {
        activeTut->Update();
    }
    if (Input::KeyWentDown(Key::Tab)) {
        CompleteCurrentTutorial();
    }
}

// The handlers are forgotten here and have to be added again before a later run; the loaded tables
// stay until LoadTables clears them.
void TutorialService::TearDown() {
    DropActiveTutorial();
    isGameInitialising = true;
    actionHandlers.clear();
    EventDispatcherService<>::Unsubscribe(this);
}

void TutorialService::Notify(const std::string& trigger) {
    // While activeTut is set, a trigger goes to that tutorial alone: it neither starts another one
    // nor is kept for later.
    if (!activeTut) {
        TryLoadTutorial(trigger);
        return;
    }
    activeTut->Notify(trigger);
}

bool TutorialService::TryLoadTutorial(const std::string& trigger) {
    if (activeTut) {
        // The record is written before the search, so the checks for completion and prerequisites
        // below come after it. If nothing matches, the running tutorial stays in activeTut.
        ForceCompleteTutorial(activeTut->Id(), /*flush=*/false);
    }
    // The loop walks a copy, so a change to availableTutorials while a tutorial is dropped or
    // started cannot invalidate it. Table order decides between several that match.
    const std::vector<Ref<ActiveTutorial>> tutorials = availableTutorials;
    for (const Ref<ActiveTutorial>& tutorial : tutorials) {
        if (!CanTutorialBeLoaded(*tutorial, trigger)) {
            continue;
        }
        DropActiveTutorial();
        // Set before Init, so that a trigger sent while the first step is being set up finds this
        // tutorial running and does not start another.
        activeTut = tutorial;
        tutorial->Init(StepsOf(tutorial->Id()), *guiService, *dataBinding);
        return true;
    }
    return false;
}

bool TutorialService::CanTutorialBeLoaded(const ActiveTutorial& tutorial, const std::string& trigger) const {
    const TutorialData& record = *tutorial.Record();
    // The whole trigger is compared, argument included: a tutorial set off by "loadIsland?a" does
    // not start on "loadIsland" or "loadIsland?b".
    if (record.trigger != trigger || dataProvider->IsTutorialComplete(record.id)) {
        return false;
    }
    return record.prerequisite.empty() || dataProvider->IsTutorialComplete(record.prerequisite);
}

bool TutorialService::IsTutorialComplete(const std::string& trigger) const {
    // Only the first match in table order is asked about. If two tutorials share a trigger and the
    // first is complete, the answer is true even though the second is not.
    const Ref<ActiveTutorial> tutorial =
        Lists::FindFirst(availableTutorials, [&](const auto& each) { return each->Record()->trigger == trigger; });
    return tutorial && dataProvider->IsTutorialComplete(tutorial->Id());
}

bool TutorialService::IsTutorialActive() const {
    // A tutorial may have finished its steps and still be held in activeTut, so both are tested.
    return activeTut && !activeTut->HasComplete();
}

bool TutorialService::IsSpeaking() const {
    const auto dialog = dataBinding->GetData<TutorialDialogType>(Constants::DATABINDING_TUTORIAL_DIALOG_PATH);
    return dialog && dialog->Value() != TutorialDialogType::None;
}

bool TutorialService::AreWordsCoveredByNews() const {
    return guiService->IsPanelOpen(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG);
}

bool TutorialService::WaitsForAScreenToGo(const TutorialStep& step) const {
    // The Tasks are left to the words: the words that open a chapter put them away, and the hand on the Tasks' button
    // or on what the Tasks name waits under them, as the player may collect there.
    GUIService::PanelIds besides{Constants::PANEL_QUEST_PANEL};
    bool pointsBeneath = false;
    // The list of panels to overlook is used only after the loop, so the order of the actions does
    // not matter: a "closeGUIPanel" counts even when it follows the "pointFinger". With
    // "pointFinger?palm" there is no view part, no panel is looked up, and the target counts as an
    // object of the world.
    for (const std::string& action : step.awakeActions) {
        const auto [name, argument] = SplitOnce(action, '?');
        if (name == "closeGUIPanel") {
            besides.push_back(argument);
        } else if (name == "pointFinger" && !argument.empty()) {
            const auto [panelId, viewId] = SplitOnce(argument, '.');
            // An id that matches no panel also leaves this null and counts as lying beneath the
            // screens.
            const Ref<GUIPanelEntry> panel = viewId.empty() ? nullptr : guiService->GetPanel(panelId, /*silent=*/true);
            // An object of the world, or a control of the HUD; not one on a screen, which the hand shows there.
            pointsBeneath = pointsBeneath || !panel || panel->canvasId == Constants::CANVAS_ID_HUD;
        } else if (name == "slideFinger") {
            // A drag from one object of the world to another.
            pointsBeneath = true;
        }
    }
    return pointsBeneath && guiService->IsAScreenOpen(besides);
}

bool TutorialService::SpeaksOfAnAbsentObject(const TutorialStep& step) const {
    if (step.dialogType == TutorialDialogType::InteractiveDialog) {
        return false;
    }
    std::vector<std::string> spokenOf;
    for (const std::string& action : step.awakeActions) {
        const auto [name, argument] = SplitOnce(action, '?');
        // "panel.view" is a control on a screen or the HUD; a bare id is an object of the world.
        if (name == "pointFinger" && !argument.empty() && argument.find('.') == std::string::npos) {
            spokenOf.push_back(argument);
        }
    }
    // With "tap?palm" the object is "palm"; a bare "tap" names none, and neither does another kind
    // of trigger.
    if (const auto [name, argument] = SplitOnce(step.successTrigger, '?'); name == "tap" && !argument.empty()) {
        spokenOf.push_back(argument);
    }
    // A trigger names an object's id or its type, as the tap reports both.
    return !spokenOf.empty() && std::ranges::none_of(spokenOf, [this](const std::string& what) {
        return sceneSystem->GetEntityWithObjectId(what) || sceneSystem->GetEntityWithTypeId(what);
    });
}

bool TutorialService::WaitsForItsObject(const TutorialStep& step) const {
    // On an island the words stand as before: the object may have been used up on the way, as a chest opened early
    // whose gun the same words go on to place.
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    // A level without details is treated like one that is not an island.
    return (!level || !level->isIsland) && SpeaksOfAnAbsentObject(step);
}

bool TutorialService::HasLostItsObject(const ActiveTutorial& tutorial) const {
    const Ref<TutorialStep> step = tutorial.CurrentStep();
    const auto [name, levelId] = SplitOnce(tutorial.Record()->trigger, '?');
    // For a tutorial started by "loadIsland?a", this can hold only while "a" is the current level;
    // elsewhere the object may merely be on the island that was left. Without a current step the
    // answer is false.
    return step && name == "loadIsland" &&
           levelId == runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId && SpeaksOfAnAbsentObject(*step);
}

void TutorialService::CompleteTutorial(const std::string& id, bool flush) {
    if (id.empty() || !activeTut || activeTut->Id() != id) {
        return;
    }
    // This reference keeps the tutorial alive through the calls below, even if activeTut changes
    // meanwhile.
    const Ref<ActiveTutorial> tutorial = activeTut;
    if (!tutorial->HasComplete()) {
        tutorial->ForceComplete();
    }
    // A tutorial that does not persist leaves no record here, so this call alone does not stop its
    // trigger from starting it again.
    if (tutorial->Record()->persist) {
        ForceCompleteTutorial(id, flush);
    }
    // Cleared only if it is still the same one, so a tutorial that took its place during the calls
    // above is kept.
    if (activeTut == tutorial) {
        activeTut = nullptr;
    }
}

void TutorialService::CompleteCurrentTutorial() {
    if (activeTut) {
        CompleteTutorial(activeTut->Id(), /*flush=*/false);
    }
}

void TutorialService::CompleteAllTutorials() {
    CompleteCurrentTutorial();
    // Each loaded tutorial is recorded, including those that never ran and those that do not
    // persist.
    for (const Ref<ActiveTutorial>& tutorial : availableTutorials) {
        ForceCompleteTutorial(tutorial->Id(), /*flush=*/false);
    }
}

void TutorialService::ForceCompleteTutorial(const std::string& id, bool flush) {
    if (id.empty()) {
        return;
    }
    ErrorReporting::RecordKey("last_completed_tutorial", id);
    dataProvider->CompleteTutorial(id, flush);
}

void TutorialService::AddActionHandler(Ref<TutorialActionHandler> handler) {
    // A handler is kept once, however often it is added.
    if (!Lists::Contains(actionHandlers, handler)) {
        actionHandlers.push_back(std::move(handler));
    }
}

void TutorialService::DropActiveTutorial() {
    if (activeTut) {
        // TearDown comes before the reference is let go, as this may be the last chance to reach
        // the tutorial through activeTut.
        activeTut->TearDown();
    }
    activeTut = nullptr;
}

std::vector<Ref<TutorialStep>> TutorialService::StepsOf(const std::string& tutorialId) const {
    std::vector<Ref<TutorialStep>> steps =
        Lists::Where(allTutSteps, [&](const Ref<TutorialStep>& step) { return step->id == tutorialId; });
    // The table may list steps in any order. The sort is stable, so steps that share an index keep
    // their table order: indices 2, 1, 1 become the two 1s as listed, then 2.
    std::ranges::stable_sort(steps, {}, [](const Ref<TutorialStep>& step) { return step->index; });
    return steps;
}

}  // namespace brinehold
