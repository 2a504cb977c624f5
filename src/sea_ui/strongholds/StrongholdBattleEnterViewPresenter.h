#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "app/base/values/FloatVector3.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "sea/battles/StrongholdAnalyticsState.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class GameEntity;
class LevelLoaderSystem;
class QuestRewardViewPresenter;
class QuickTravelService;
class RewardService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class SkirmishSystem;
class Slider;
class SpriteAtlasService;
class StrongholdDifficultyViewPresenter;
class Text;
class TutorialService;
struct Loot;
struct LootData;
struct RuntimeZoneObjectData;
struct StrongholdDifficultyData;
struct TutorialStep;

/// The gate of a stronghold. Its difficulties stand as tiles, each opening at a pirate level; the highest open one is
/// chosen at first, with its loot and the bonus loot of its timed challenges below. The screen names the stronghold's
/// kind of defence and, after a win, how long it rebuilds before it can be attacked again. From the zone map it also
/// offers a free passage to it.
class StrongholdBattleEnterViewPresenter : public Script, public IEventListener<Ref<TutorialStep>> {
public:
    static constexpr char IMPACT_SEARCH_STR[] = "impact";
    static constexpr char BLAST_SEARCH_STR[] = "blast";
    static constexpr char PIERCE_SEARCH_STR[] = "pierce";

    /// `attackCooldown` is not read: the cooldown is the stronghold's own timer.
    void SetData(const std::string& strongholdId, std::uint64_t strongholdUniqueId, bool quickTravel,
                 DateTime attackCooldown, StrongholdArrivalMethod arrivalMethod);
    void InvasionSetupFromMap(const std::string& strongholdId, std::uint64_t strongholdUniqueId, bool quickTravel,
                              DateTime attackCooldown, FloatVector3 zonePosition, const std::string& zoneId);
    /// Switched off while a tutorial speaks, the attack comes back by itself once its words have gone.
    void DisableAttackButton();
    void EnableAttackButton();

    void OnCloseClicked();
    void OnEnterClicked();
    void OnQuickTravelClicked();
    void OnSelectDifficulty(const Ref<StrongholdDifficultyData>& selection);
    void Receive(const std::string& eventId, const Ref<TutorialStep>& step) override;

    const Ref<StrongholdDifficultyData>& SelectedDifficulty() const { return selectedDifficulty; }
    const std::vector<Ref<StrongholdDifficultyData>>& Difficulties() const { return difficultyList; }
    std::string StrongholdType() const { return strongholdType; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ResetList();
    void CleanUpRewardLists();
    void CacheData();
    /// What a stage's loot may give, each kind once and in the same order at every opening. The loot is drawn when the
    /// stage is won; a row drawn for the screen changed at each opening and showed one kind twice.
    std::vector<Loot> LootKinds(const Ref<LootData>& loot);
    /// The most of each reward that a win of the table can bring: all that it always gives and, of the tables that
    /// it draws one from, the most that any of them gives.
    OrderedMap<std::string, int> MostOf(const Ref<LootData>& loot, int depth = 0);
    /// What a loot tile of the card reads under its picture: the amount a win brings, or at most brings where it
    /// hangs on the draws; empty for a pirate, whose tile names the pirate.
    std::string AmountShown(const Ref<LootData>& loot, const std::string& objectId);
    void UpdateDifficulties();
    void UpdateRewards();
    void SetFaction();
    std::string CalculateMaxUnlockedStrongholdLevel();
    void UpdateAttackButton();
    /// A tutorial runs and its words are not waiting for another level.
    bool TutorialSpeaksHere() const;
    /// The ship goes into the stage with the hit points she has now: the card shows them beside the attack, and where
    /// she mends them while she is not whole.
    void ShowShipHealth();
    /// Where and how soon she is whole again; empty where nothing mends her.
    std::string WhereTheShipMends(float missing);
    /// Lays the locked look over the attack while the chosen stage, or every stage, is above the captain's level.
    void ShowWhetherTheSelectionIsOpen();
    bool IsUnlocked(const StrongholdDifficultyData& difficulty);
    int PirateLevel();
    Handle<QuestRewardViewPresenter> AddRewardCell(const std::string& templateId, const Handle<Node>& parent,
                                                   std::vector<Handle<QuestRewardViewPresenter>>& list,
                                                   const Loot& reward, bool timed, const std::string& amount = "");

    Child<Node> impactFaction{this, "impactFaction"};
    Child<Node> blastFaction{this, "blastFaction"};
    Child<Node> pierceFaction{this, "pierceFaction"};
    Child<Text> strongHoldName{this, "strongHoldName"};
    Child<Button> attackButton{this, "attackButton"};
    Child<Node> attackButtonDisable{this, "attackButtonDisable"};
    Child<Node> attackButtonLocked{this, "attackButtonLocked"};
    Child<Text> lockedLevelText{this, "lockedLevelText"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> quickTravelButton{this, "quickTravelButton"};
    Child<Node> levelsRoot{this, "levelsRoot"};
    Child<Node> rewardsRoot{this, "rewardsRoot"};
    Child<Node> bonusRoot{this, "bonusRoot"};
    Child<Text> cooldownTimerText{this, "cooldownTimerText"};
    Child<Slider> shipHpBar{this, "shipHpBar"};
    Child<Text> shipHpText{this, "shipHpText"};
    Child<Text> shipHpHint{this, "shipHpHint"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<QuickTravelService> quickTravelService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<SkirmishSystem> skirmishSystem;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SceneSystem> sceneSystem;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RewardService> rewardService;
    Injected<TutorialService> tutorialService;

    std::vector<Handle<StrongholdDifficultyViewPresenter>> difficultiesList;
    std::vector<Handle<QuestRewardViewPresenter>> rewardsList;
    std::vector<Handle<QuestRewardViewPresenter>> timedRewardsList;

    std::string strongholdId;
    std::uint64_t strongholdUniqueId = 0;
    bool showQuickTravel = false;
    std::string zoneId;
    std::optional<FloatVector3> zonePosition;
    std::vector<Ref<StrongholdDifficultyData>> difficultyList;
    Ref<StrongholdDifficultyData> selectedDifficulty;
    Ref<StrongholdDifficultyData> highestDifficultyUnlocked;
    Ref<RuntimeZoneObjectData> strongholdZoneObjectData;
    Ref<GameEntity> strongHoldEntity;
    Ref<GameEntity> playerShip;
    std::string strongholdType;
    /// The attack was switched off for a tutorial that was speaking as the card opened.
    bool offForATutorial = false;
};

}  // namespace brinehold
