/*
 * Supplies the console page for gameplay cheats: a list of editable fields and buttons, and the
 * actions behind them. A button acts on the values the fields hold when it is pressed, so the
 * tester sets a field first and presses afterwards. Simple actions go straight to ShortcutSystem,
 * while the others look up the service they need at the moment of use, or build a command and run
 * it. The chapter actions share CurrentChapter, which finds and checks the chapter on the selected
 * thread. They work on the player's live records, so their effects stay in the running game.
 */
#include "debug/FunctionalityOptions.h"

#include <stdexcept>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "debug/ShortcutSystem.h"
#include "entities/GameEntity.h"
#include "entities/components/ZoneComponents.h"
#include "island/dialogs/DialogSystem.h"
#include "island/grid/SceneSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {

namespace {

constexpr char Stronghold[] = "zone_stronghold_type_blast";

// Runs one command at once, as if the game's data had issued it, but with no entity behind it. It
// therefore suits commands that get all they need from the output text, the count and the
// createNew flag.
void RunCommand(const std::string& type, const std::string& output, int count = 0, bool createNew = false) {
    const auto command = MakeRef<CommandData>();
    command->type = type;
    command->output = output;
    command->count = count;
    command->createNew = createNew;
    Injected<CommandSystem>()->Execute({}, command, Ref<GameEntity>());
}

ShortcutSystem& Shortcuts() {
    return *Injected<ShortcutSystem>();
}

}  // namespace

DebugMembers FunctionalityOptions::Members() {
    using M = DebugMember;
    // Wraps a non-static ShortcutSystem member. Only the member pointer is captured, so the system
    // itself is looked up at each press and not while the list is being built.
    const auto shortcut = [](void (ShortcutSystem::*operation)()) {
        return [operation] { (Shortcuts().*operation)(); };
    };
    // Many buttons capture this, so the page has to outlive the list it returns. In the Chapters
    // group the trailing numbers run from 0 to 12 across fields and buttons together, which sets
    // each field beside its buttons: progressAmount has 5, and AddProgressInThread and
    // ResetProgressInThread have 6 and 7.
    return {
        M::Field("ScreenShakeIntensity", "ScreenShake", ScreenShakeIntensity, 0),
        M::Field("tutorialId", "Tutorial", tutorialId),
        M::Field("thread", "Chapters", thread, 0),
        M::Field("claimOnComplete", "Chapters", claimOnComplete, 1),
        M::Field("progressAmount", "Chapters", progressAmount, 5),
        M::Field("chapterToUnlock", "Chapters", chapterToUnlock, 8),
        M::Field("shipLevel", "Ship", shipLevel),
        M::Field("CrewId", "Crew", CrewId),
        M::Field("skirmishId", "Skirmishes", skirmishId),
        M::Field("RepToAdd", "Tribes", RepToAdd, 9),
        M::Button("UnlockAllIslands", "Gameplay", shortcut(&ShortcutSystem::UnlockAllIslands)),
        M::Button("EnableWorldMap", "Gameplay", &ShortcutSystem::EnableWorldMap),
        M::Button("ReduceTimersRemainingTime", "Gameplay", &ShortcutSystem::ReduceTimersRemainingTime),
        M::Button("VisitAllIslands", "Gameplay", shortcut(&ShortcutSystem::VisitAllIslands)),
        M::Button("ResetDynamictrade", "Gameplay", shortcut(&ShortcutSystem::ResetDynamicTrade)),
        M::Button("JumpToZone1Rev", "Gameplay", &ShortcutSystem::JumpToZone1Rev),
        M::Button("Harvest", "Gameplay", &ShortcutSystem::Harvest),
        M::Button("Merge", "Gameplay", &ShortcutSystem::Merge),
        M::Button("RemoveAllClouds", "Gameplay", &ShortcutSystem::RemoveAllClouds),
        M::Button("RemoveAllDeadland", "Gameplay", &ShortcutSystem::RemoveAllDeadland),
        M::Button("RemoveAllSellables", "Gameplay", &ShortcutSystem::RemoveAllSellables),
        M::Button("DestroyAllZoneBosses", "Gameplay", shortcut(&ShortcutSystem::DestroyAllZoneBosses)),
        M::Button("ScreenShake", "ScreenShake", [this] { ScreenShake(); }),
        M::Button("ForceCompleteCurrent", "Tutorial", [this] { ForceCompleteCurrent(); }),
        M::Button("ForceCompleteSelected", "Tutorial", [this] { ForceCompleteSelected(); }),
        M::Button("CompleteAllTutorials", "Tutorial", &ShortcutSystem::CompleteAllTutorials),
        M::Button(
            "CompleteChapterOnThread", "Chapters", [this] { CompleteChapterOnThread(); }, 2),
        M::Button(
            "CompleteAllActiveChapters", "Chapters", [this] { CompleteAllActiveChapters(); }, 3),
        M::Button(
            "ClaimRewardOnCompletedThread", "Chapters", [this] { ClaimRewardOnCompletedThread(); }, 4),
        M::Button(
            "AddProgressInThread", "Chapters", [this] { AddProgressInThread(); }, 6),
        M::Button(
            "ResetProgressInThread", "Chapters", [this] { ResetProgressInThread(); }, 7),
        M::Button(
            "JumpToChapterById", "Chapters", [this] { JumpToChapterById(); }, 9),
        M::Button(
            "SkipCurrentTutorial", "Chapters", [this] { SkipCurrentTutorial(); }, 10),
        M::Button(
            "PrintCompletedChapters", "Chapters", [this] { PrintCompletedChapters(); }, 11),
        M::Button(
            "CompareCompletedChaptersToFullList", "Chapters", [this] { CompareCompletedChaptersToFullList(); }, 12),
        M::Button("ForceFillAllOrders", "0rder", shortcut(&ShortcutSystem::ForceFillAllOrders)),
        M::Button("CompleteTradeFleetOrder", "0rder", shortcut(&ShortcutSystem::CompleteTradeFleetOrder)),
        M::Button("ForceFillAllOrdersNoComplete", "0rder", shortcut(&ShortcutSystem::ForceFillAllOrdersNoComplete)),
        M::Button("DestroyPlayerShip", "Ship", [this] { DestroyPlayerShip(); }),
        M::Button("DestroyAllEnemyShips", "Ship", shortcut(&ShortcutSystem::DestroyAllEnemyShips)),
        M::Button("JumpToPenultimateShipLevel", "Ship", shortcut(&ShortcutSystem::LevelUpShipToPenultimateLevel)),
        M::Button("JumpToShipLevel", "Ship", [this] { JumpToShipLevel(); }),
        M::Button("DestroyAllShips", "Ship", shortcut(&ShortcutSystem::DestroyAllEnemyShips)),
        M::Button("ForceCrewTierUp", "Crew", [this] { ForceCrewTierUp(); }),
        M::Button("SpawnCrewMember", "Crew", [this] { SpawnCrewMember(); }),
        M::Button("LoadSkirmishId", "Skirmishes", [this] { LoadSkirmishId(); }),
        M::Button("StartSkirmishFlyingBandits", "Skirmishes", [] { OpenSkirmish("debug_skirmish_0"); }),
        M::Button("StartSkirmishSharkRider", "Skirmishes", [] { OpenSkirmish("debug_skirmish_1"); }),
        M::Button("StartSkirmishGhostShip", "Skirmishes", [] { OpenSkirmish("debug_skirmish_2"); }),
        M::Button("StartSkirmishSubmarineTurtle", "Skirmishes", [] { OpenSkirmish("debug_skirmish_3"); }),
        M::Button("StartSkirmishNPCBoss", "Skirmishes", [] { OpenSkirmish("debug_skirmish_4"); }),
        M::Button("StartSkirmishAlliesVsSharks", "Skirmishes", [] { OpenSkirmish("debug_skirmish_5"); }),
        M::Button("StartSkirmishRamming", "Skirmishes", [] { OpenSkirmish("debug_skirmish_6"); }),
        M::Button("StartSkirmishKraken", "Skirmishes", [] { OpenSkirmish("debug_skirmish_7"); }),
        M::Button("StartSkirmishSpecialEnemy1", "Skirmishes", [] { OpenSkirmish("debug_skirmish_8"); }),
        M::Button("StartSkirmishSpecialEnemy2", "Skirmishes", [] { OpenSkirmish("debug_skirmish_9"); }),
        M::Button("StartSkirmishSpecialEnemy3", "Skirmishes", [] { OpenSkirmish("debug_skirmish_10"); }),
        M::Button("StartSkirmishHealer", "Skirmishes", [] { OpenSkirmish("debug_skirmish_11"); }),
        M::Button("StartSkirmishGhostBoss", "Skirmishes", [] { OpenSkirmish("debug_skirmish_12"); }),
        M::Button("OpenStrongholdEnterUi", "Stronghold", [this] { OpenStrongholdEnterUi(); }),
        M::Button(
            "FleetInvasionBattleEnter", "Fleet Invasion", [this] { FleetInvasionBattleEnter(); }, 9),
        M::Button(
            "AddMaxAttempts", "Tribes", [this] { AddMaxAttempts(); }, 9),
        M::Button(
            "AddRep", "Tribes", [this] { AddRep(); }, 9),
    };
}

void FunctionalityOptions::ScreenShake() {
    // The command takes the intensity as text, so the enum value travels by its name.
    RunCommand(Constants::COMMAND_SCREEN_SHAKE, EnumName(ScreenShakeIntensity));
}

void FunctionalityOptions::ForceCompleteCurrent() {
    Injected<TutorialService>()->CompleteCurrentTutorial();
}

void FunctionalityOptions::ForceCompleteSelected() {
    // Takes the id from the tutorialId field, whereas ForceCompleteCurrent needs no id and ends
    // whichever tutorial is running.
    Injected<TutorialService>()->CompleteTutorial(tutorialId, /*flush=*/false);
}

// Gives the chapter on the selected thread, or null once the reason has been reported. Callers
// need only test for null and return, without a report of their own.
Ref<RuntimeChapterData> FunctionalityOptions::CurrentChapter() const {
    auto& chapters = Injected<RuntimeChaptersProgressionDataService>()->GetCurrentChapters();
    const std::string threadName = EnumName(thread);
    // The map itself may be absent as well as the thread's entry, and both count as having no
    // active chapter.
    if (!chapters || !chapters->contains(thread)) {
        ErrorReporting::RecordException(std::string(DebugTag) + " Chapter not found.",
                                        Format("No active chapter was found on thread {0}.", threadName));
        return nullptr;
    }
    const Ref<RuntimeChapterData> chapter = chapters->at(thread);
    // A thread can be present with an empty record, which gets its own report so that the two
    // cases can be told apart in the log.
    if (!chapter) {
        ErrorReporting::RecordException(std::string(DebugTag) + " Null RuntimeChapterData.",
                                        Format("Chapter in thread {0} had null RuntimeChapterData.", threadName));
    }
    return chapter;
}

void FunctionalityOptions::CompleteChapterOnThread() {
    const Ref<RuntimeChapterData> chapter = CurrentChapter();
    if (!chapter) {
        return;
    }
    // The id is copied because it is needed again after SkipChapter, which may change or drop the
    // record it came from.
    const std::string chapterId = chapter->chapterId;
    auto& chapters = *Injected<ChapterSystem>();
    chapters.SkipChapter(chapterId);
    // Without claimOnComplete the chapter stays finished but unclaimed, and
    // ClaimRewardOnCompletedThread can collect the reward later. The two calls are the same as
    // there and in the same order: first the task is marked as rewarded, then the chapter is
    // closed with its reward.
    if (claimOnComplete) {
        chapters.MarkTaskRewardedAndRemoveValidator(thread, {});
        chapters.CompleteChapterWithReward(chapterId);
    }
}

void FunctionalityOptions::CompleteAllActiveChapters() {
    auto& current = Injected<RuntimeChaptersProgressionDataService>()->GetCurrentChapters();
    if (!current) {
        return;
    }
    // Ids are gathered before anything is skipped, because skipping a chapter may alter the very
    // map this loop walks. No reward is claimed here, whatever claimOnComplete says.
    std::vector<std::string> ids;
    for (const auto& [chapterThread, chapter] : *current) {
        if (chapter) {
            ids.push_back(chapter->chapterId);
        }
    }
    for (const std::string& id : ids) {
        Injected<ChapterSystem>()->SkipChapter(id);
    }
}

void FunctionalityOptions::ClaimRewardOnCompletedThread() {
    const Ref<RuntimeChapterData> chapter = CurrentChapter();
    // A reward is paid only for a chapter already marked completed; on an unfinished one the
    // button does nothing.
    if (!chapter || !chapter->completed) {
        return;
    }
    const std::string chapterId = chapter->chapterId;
    Injected<ChapterSystem>()->MarkTaskRewardedAndRemoveValidator(thread, {});
    Injected<ChapterSystem>()->CompleteChapterWithReward(chapterId);
}

void FunctionalityOptions::AddProgressInThread() {
    const Ref<RuntimeChapterData> chapter = CurrentChapter();
    // Progress goes to the first task of the chapter only, so a chapter with no tasks, or with an
    // empty first entry, is left alone.
    if (!chapter || chapter->runtimeTaskData.empty() || !chapter->runtimeTaskData.front()) {
        return;
    }
    Injected<ChapterSystem>()->AddProgressToTask(chapter->chapterId, chapter->runtimeTaskData.front()->taskId,
                                                 progressAmount);
}

void FunctionalityOptions::ResetProgressInThread() {
    const Ref<RuntimeChapterData> chapter = CurrentChapter();
    if (!chapter) {
        return;
    }
    // A completed chapter is refused with a report, since taking progress away would not undo its
    // completion.
    if (chapter->completed) {
        ErrorReporting::RecordException(std::string(DebugTag) + " Chapter already completed",
                                        "Can't reset completed task in chapter " + chapter->chapterId + ".");
        return;
    }
    if (chapter->runtimeTaskData.empty() || !chapter->runtimeTaskData.front()) {
        return;
    }
    const Ref<RuntimeTaskData>& task = chapter->runtimeTaskData.front();
    // There is no separate reset call, so the present progress is added back with its sign turned:
    // at 7, the call adds -7. The cast comes before the minus so that the negation is done on an
    // int.
    Injected<ChapterSystem>()->AddProgressToTask(chapter->chapterId, task->taskId,
                                                 -static_cast<int>(task->currentProgress));
}

// Walks the requirements depth first and lists each one after its own requirements, without
// duplicates; the chapter asked for is not added. If D requires B and C, and both require A, the
// list becomes A, B, C. A false result means that some id is unknown, and the list may then be
// partly filled and should be dropped.
bool FunctionalityOptions::UnlockRequirements(const std::string& chapterId, std::vector<std::string>& completed) {
    const Ref<ChapterData> chapter = Injected<DataProviderSystem>()->GetChapterData(chapterId);
    if (!chapter) {
        ErrorReporting::RecordException(std::string(DebugTag) + " Null Chapter Data.",
                                        "No ChapterData found for id \"" + chapterId + "\".");
        return false;
    }
    for (const std::string& required : chapter->requiredChapters) {
        if (!UnlockRequirements(required, completed)) {
            return false;
        }
        // A requirement reached by two routes, such as A in the example, is walked twice but
        // listed once.
        if (!Lists::Contains(completed, required)) {
            completed.push_back(required);
        }
    }
    return true;
}

void FunctionalityOptions::JumpToChapterById() {
    // Everything is worked out before the records change, so that an unknown id, here or among the requirements,
    // leaves the player's chapters as they were.
    std::vector<std::string> completed;
    if (!UnlockRequirements(chapterToUnlock, completed)) {
        return;
    }
    auto& data = *Injected<DataProviderSystem>();
    // Besides the target, everything that the completed chapters lead to has to be open, or side
    // branches would be missing. If C requires B, B requires A, and A leads to B and X, then A and
    // B are completed and C and X are opened.
    std::vector<std::string> toOpen = {chapterToUnlock};
    for (const std::string& id : completed) {
        const Ref<ChapterData> chapter = data.GetChapterData(id);
        if (!chapter) {
            continue;
        }
        for (const std::string& next : chapter->nextChapterIds) {
            // Skips successors already counted as completed and those already queued, so that no
            // chapter is started twice.
            if (!Lists::Contains(completed, next) && !Lists::Contains(toOpen, next)) {
                toOpen.push_back(next);
            }
        }
    }
    auto& progress = *Injected<RuntimeChaptersProgressionDataService>();
    // Replaces the list instead of adding to it: chapters finished earlier that the target does
    // not depend on are no longer completed.
    progress.GetCompletedChapters() = completed;
    auto& current = progress.GetCurrentChapters();
    // Old active chapters are removed before the new ones start, so that none from the former
    // state stays on a thread.
    if (current) {
        current->clear();
    }
    for (const std::string& id : toOpen) {
        // The target is known to exist, but the ids in nextChapterIds were not checked, and one
        // without a record is passed over here.
        if (const Ref<ChapterData> chapter = data.GetChapterData(id)) {
            // The command expects both values in one text, the chapter id and the thread name,
            // parted by a comma.
            RunCommand(Constants::COMMAND_INITIALISE_CHAPTER, id + "," + EnumName(chapter->threadType));
        }
    }
}

void FunctionalityOptions::SkipCurrentTutorial() {
    auto& dialogs = *Injected<DialogSystem>();
    // An open dialog is closed before the tutorial is completed, so that it does not stay on
    // screen after the tutorial it may belong to has ended.
    if (dialogs.currentDialog()) {
        dialogs.CloseDialogPanel();
    }
    Injected<TutorialService>()->CompleteCurrentTutorial();
}

void FunctionalityOptions::PrintCompletedChapters() {
    const auto& completed = Injected<RuntimeChaptersProgressionDataService>()->GetCompletedChapters();
    const auto& all = Injected<DataProviderSystem>()->GetChaptersData();
    Log::Info(Format("Completed Chapters Amount:{0} / {1}", completed.size(), all.size()));
}

void FunctionalityOptions::CompareCompletedChaptersToFullList() {
    const auto& completed = Injected<RuntimeChaptersProgressionDataService>()->GetCompletedChapters();
    // Logs one line for each chapter in the tables that the player has not completed, in table
    // order. It does not look the other way, so a completed id that the tables lack goes
    // unmentioned.
    for (const Ref<ChapterData>& chapter : Injected<DataProviderSystem>()->GetChaptersData()) {
        if (chapter && !Lists::Contains(completed, chapter->id)) {
            Log::Info("Completed Chapters list did not have: " + chapter->id);
        }
    }
}

void FunctionalityOptions::DestroyPlayerShip() {
    const Ref<GameEntity> ship = Injected<SceneSystem>()->GetPlayerShip();
    if (ship && ship->hasZoneObjectStats()) {
        // Only the hit points are set, to a value below zero; the entity is not removed here.
        // Without a ship in the scene, or without stats on it, nothing happens.
        ship->zoneObjectStats().Hp = -1;
    }
}

void FunctionalityOptions::JumpToShipLevel() {
    // Zero and negative levels are ignored, so an unset field does no harm to the ship.
    if (shipLevel > 0) {
        Shortcuts().LevelUpShipToLevel(shipLevel);
    }
}

void FunctionalityOptions::ForceCrewTierUp() {
    Injected<CrewXPTierSystem>()->ForceTierUp();
}

void FunctionalityOptions::SpawnCrewMember() {
    if (!CrewId.empty()) {
        // Asks for one new crew member of the id in the CrewId field; an empty field runs no
        // command.
        RunCommand(Constants::COMMAND_SPAWN_CREW, CrewId, 1, /*createNew=*/true);
    }
}

// Opens the entry screen for one skirmish, from the skirmishId field or from a button with a fixed
// id. Both checks come before the panel is opened, so a wrong id or an unsuitable kind throws
// without leaving a blank panel on screen.
void FunctionalityOptions::OpenSkirmish(const std::string& id) {
    auto& data = *Injected<DataProviderSystem>();
    const Ref<SkirmishData> skirmish = data.GetSkirmish(id);
    if (!skirmish) {
        throw std::out_of_range("There is no skirmish \"" + id + "\".");
    }
    const SkirmishType type = skirmish->skirmishType;
    // Just these four kinds have a setup call below, so a new kind needs both an entry here and a
    // branch there.
    if (type != SkirmishType::Skirmish && type != SkirmishType::Chapter && type != SkirmishType::Invasion &&
        type != SkirmishType::Fort) {
        throw std::out_of_range("The skirmish \"" + id + "\" is of the kind " + EnumName(type) +
                                ", which has no entry screen.");
    }
    const Handle<GUIPanelView> panel = Injected<GUIService>()->OpenPanelView(Constants::PANEL_SKIRMISH_ENTER_PANEL);
    const auto presenter = panel ? panel->GetScript<SkirmishEnterViewPresenter>() : nullptr;
    if (!presenter) {
        return;
    }
    if (type == SkirmishType::Invasion) {
        // Invasion and fort screens need a tribe to show, and as no map encounter supplies one
        // here, a random convoy tribe stands in.
        presenter->InvasionSetup(data.GetRandomConvoyTribeData(), skirmish, 0, "camp");
    } else if (type == SkirmishType::Fort) {
        presenter->FortSetup(data.GetRandomConvoyTribeData(), skirmish, 0, {});
    } else {
        // Kinds Skirmish and Chapter share this setup and need no tribe.
        presenter->SkirmishSetup(skirmish, 0);
    }
}

void FunctionalityOptions::OpenStrongholdEnterUi() {
    const Handle<GUIPanelView> panel = Injected<GUIService>()->OpenPanelView(Constants::PANEL_ID_STRONGHOLD_ENTER);
    auto& played = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->playedStrongholdDifficulties;
    // Makes sure there is an entry for this stronghold before the presenter receives its id. An
    // existing entry is kept, so difficulties already played are not lost.
    if (!played.contains(Stronghold)) {
        played[Stronghold] = {};
    }
    if (const auto presenter = panel ? panel->GetScript<StrongholdBattleEnterViewPresenter>() : nullptr) {
        presenter->SetData(Stronghold, 0, /*quickTravel=*/false, Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
    }
}

void FunctionalityOptions::FleetInvasionBattleEnter() {
    Injected<GUIService>()->OpenPanelView(Constants::PANEL_ID_FLEET_INVASION_ENTER);
}

void FunctionalityOptions::AddMaxAttempts() {
    // Adds a full set on top of what is left and does not cap the sum: with a maximum of 5 and 2
    // attempts left, the player then has 7.
    Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->tribeInvasionAttempts +=
        Injected<DataProviderSystem>()->GetGameConfig()->tribesMaxAttempts;
}

void FunctionalityOptions::AddRep() {
    // Zero changes nothing and is skipped, while a negative amount is passed on like a positive
    // one.
    if (RepToAdd != 0) {
        Shortcuts().AddReputation(RepToAdd);
    }
}

}  // namespace brinehold
