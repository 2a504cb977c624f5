#pragma once

#include <string>

#include "data/records/enums/CameraShakeType.h"
#include "data/records/enums/ChapterThreadType.h"
#include "platform/core/Ref.h"
#include "platform/debug/DebugOptions.h"

namespace brinehold {

struct RuntimeChapterData;

/// The console page of gameplay cheats: islands, timers, tutorials, chapters, orders, ships, crew, battles and tribes.
class FunctionalityOptions : public IDebuggerOptions {
public:
    /// Begins the names of the reports that the chapter buttons make.
    static constexpr char DebugTag[] = "[Debug console]";

    DebugMembers Members();

    CameraShakeType ScreenShakeIntensity = CameraShakeType::Small;
    std::string tutorialId;
    ChapterThreadType thread = ChapterThreadType::Main;
    bool claimOnComplete = false;
    int progressAmount = 1;
    std::string chapterToUnlock;
    int shipLevel = 0;
    std::string CrewId;
    std::string skirmishId;
    int RepToAdd = 0;

    void ScreenShake();
    void ForceCompleteCurrent();
    void ForceCompleteSelected();
    void CompleteChapterOnThread();
    void CompleteAllActiveChapters();
    void ClaimRewardOnCompletedThread();
    void AddProgressInThread();
    void ResetProgressInThread();
    void JumpToChapterById();
    void SkipCurrentTutorial();
    void PrintCompletedChapters();
    void CompareCompletedChaptersToFullList();
    void DestroyPlayerShip();
    void JumpToShipLevel();
    void ForceCrewTierUp();
    void SpawnCrewMember();
    void LoadSkirmishId() { OpenSkirmish(skirmishId); }
    void OpenStrongholdEnterUi();
    void FleetInvasionBattleEnter();
    void AddMaxAttempts();
    void AddRep();

    /// Opens the entry screen of the skirmish. A kind that has no such screen throws.
    static void OpenSkirmish(const std::string& id);

private:
    /// The current chapter of the chosen thread, or none after reporting why.
    Ref<RuntimeChapterData> CurrentChapter() const;
    /// Marks every chapter that the chapter needs as completed, those first that they need in turn.
    static bool UnlockRequirements(const std::string& chapterId, std::vector<std::string>& completed);
};

}  // namespace brinehold
