#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/base/gestures/GestureHandlers.h"
#include "data/records/save/Loot.h"
#include "platform/async/Routine.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "sea_ui/results/RewardRevealAnimationHelper.h"

namespace brinehold {

class CommandSystem;
class CrewService;
class DataProviderSystem;
class EntityFactory;
class GUIService;
class Image;
class LevelLoaderSystem;
class MailBoxSystem;
class ParticleSystem;
class RewardService;
class RewardTabViewPresenter;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SkirmishSystem;
class SkirmishWinRewardRevealViewPresenter;
class SkirmishWinVictoryBannerViewPresenter;
class SpriteAtlasService;
class Text;
class TimeService;
class ZoneGestureService;
struct RuntimePlayerCrewMemberData;
struct SkirmishData;
struct TribeData;

enum class WinAnimationState { VictoryBanner = 0, RewardReveal = 1, Summary = 2 };

/// The screen of a won battle. Every reward is granted the moment it opens; then a banner, one reveal per reward and a
/// summary present them, and the player sails back: to the zone after a skirmish or stronghold, home after beating
/// an invasion, and to the freed island after taking a tribe's fort. A tap hurries the show along, a double tap skips
/// to the summary. The ship gets back the hit points it had when the battle began.
class SkirmishWinViewPresenter : public Script, public ITouchHandler {
public:
    static constexpr char REWARD_REVEAL_ANIMATION_NAME[] = "RewardReveal";

    void SetupSkirmish(const Ref<SkirmishData>& skirmishData);
    void SetupInvasion(const Ref<SkirmishData>& skirmishData, const Ref<TribeData>& tribeData);
    void SetupFort(const Ref<SkirmishData>& skirmishData, const Ref<TribeData>& tribeData);
    void SetupStronghold(const Ref<SkirmishData>& skirmishData);

    /// The island whose fort the player set out to take; a fort win frees that one. It is not saved.
    void SetAttackedIsland(const std::string& islandLevelId) { attackedIslandId = islandLevelId; }

    bool HandleTouchDown(Vector3 screenPos) override;
    bool HandleTouchUp(Vector3 screenPos) override;
    bool HandleDoubleTouch(Vector3 screenPos) override;

    WinAnimationState State() const { return winAnimationState; }
    const std::vector<Loot>& Rewards() const { return rewards; }
    void Close();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Setup();
    void GetBonusRewards();
    void AddChallengeRewards();
    /// Takes out of the battle's waters every crate still afloat there, and returns what they hold.
    std::vector<Loot> TakeWhatFloats();
    void SendAnalyticsTracks();
    void GiveRewards();
    void RewardSc(int amount);
    void RewardHc(int amount);
    void RewardReputation(int amount);
    void RewardExperience(int amount);
    void RewardCrewMember(std::size_t index, const std::string& crewId);
    void StartCooldown();

    /// How the reveal and the summary picture one reward.
    struct RewardLook {
        enum class Kind { Gold, Gems, Reputation, Object, Crew } kind;
        std::string icon;
        /// The translated name; none for a crew member, whose own name is shown instead.
        std::string title;
        bool premium = false;
        int stars = 0;
    };
    RewardLook LookOf(const Loot& reward);

    void RewardRevealed();
    void HandleWinAnimationState();
    void SetupNextWinAnimationState();
    void SetupRewardReveal();
    void HandleAnimationParticles(bool skipped);
    Routine SetupSummary();
    void ClearTabs();
    void ReturnFromFort();
    std::string CrewName(std::size_t index) const;
    Vector3 PanelPosition();

    Child<Node> victoryBannerSceneObject{this, "victoryBannerSceneObject"};
    Child<Node> rewardRevealSceneObject{this, "rewardRevealSceneObject"};
    Child<Node> bonusRewardSceneObject{this, "bonusRewardSceneObject"};
    Child<Text> rewardCountText{this, "rewardCountText"};
    Child<Image> rewardBackgroundImage{this, "rewardBackgroundImage"};
    Child<Image> rewardImage{this, "rewardImage"};
    Child<Text> rewardTitleText{this, "rewardTitleText"};
    Child<Text> rewardAmountText{this, "rewardAmountText"};
    Child<Node> rewardStarLevelContainerSceneObject{this, "rewardStarLevelContainerSceneObject"};
    ChildList<Node> rewardStarSceneObjects{this, "rewardStarSceneObjects"};
    Child<Text> rewardCrewNameText{this, "rewardCrewNameText"};
    Child<Image> rewardRaysImage{this, "rewardRaysImage"};
    Child<ParticleSystem> rewardPanelFlashParticleSystem{this, "rewardPanelFlashParticleSystem"};
    Child<ParticleSystem> rewardParticleSystem{this, "rewardParticleSystem"};
    Child<Node> summarySceneObject{this, "summarySceneObject"};
    Child<Node> summaryRewardRootContentTransform{this, "summaryRewardRootContentTransform"};
    Child<SkirmishWinVictoryBannerViewPresenter> skirmishWinVictoryBannerViewPresenter{
        this, "skirmishWinVictoryBannerViewPresenter"};
    Child<SkirmishWinRewardRevealViewPresenter> skirmishWinRewardRevealViewPresenter{
        this, "skirmishWinRewardRevealViewPresenter"};
    ChildList<Node> panelParticles{this, "panelParticles"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<SkirmishSystem> skirmishSystem;
    Injected<RewardService> rewardService;
    Injected<CommandSystem> commandSystem;
    Injected<EntityFactory> entityFactory;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<TimeService> timeService;
    Injected<GUIService> guiService;
    Injected<CrewService> crewService;
    Injected<ZoneGestureService> zoneGestureService;

    RewardRevealAnimationHelper rewardRevealAnimationHelper;

    Ref<SkirmishData> skirmishData;
    Ref<TribeData> tribeData;
    bool isInvasion = false;
    bool isFort = false;
    bool isStronghold = false;
    /// None between two battles: the list of one battle is built once.
    bool rewardsBuilt = false;
    std::vector<Loot> rewards;
    std::map<std::size_t, Ref<RuntimePlayerCrewMemberData>> rewardedPlayerCrewMembers;
    WinAnimationState winAnimationState = WinAnimationState::VictoryBanner;
    std::size_t currentRewardIndex = 0;
    int previousSoftCurrencyAmount = 0;
    int previousHardCurrencyAmount = 0;
    int previousReputationAmount = 0;
    std::vector<Handle<RewardTabViewPresenter>> rewardTabs;
    std::string attackedIslandId;
};

}  // namespace brinehold
