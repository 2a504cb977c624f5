/*
 * Runs the screen of a won battle, from collecting the spoils to leaving for the next level. One
 * of the four public setups sets the battle kind; Setup then builds the reward list, reports it,
 * notes the old balances and grants the rewards at once, so the reveals only replay them.
 * HandleWinAnimationState moves the screen from banner to reveals to summary, with
 * currentRewardIndex pointing into rewards. That index also links a crew draw to the member it
 * created, so the list must keep its order. Close restores the ship, picks the destination and
 * clears the data for the next win.
 */
#include "sea_ui/results/SkirmishWinViewPresenter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "app/base/routines/SceneAttachment.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "sea/battles/CargoAdrift.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea_ui/results/RewardTabViewPresenter.h"
#include "sea_ui/results/SkirmishWinRewardRevealViewPresenter.h"
#include "sea_ui/results/SkirmishWinVictoryBannerViewPresenter.h"
#include "ui/gui/BattleResultPanels.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_win_panel.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

constexpr char Win[] = "win";
constexpr char FortWinReward[] = "fort_win_reward";
constexpr char SkirmishWinReward[] = "skirmish_win_reward";
constexpr char HireType[] = "hire";
constexpr char HireSource[] = "skirmish";
constexpr char Unlock[] = "unlock";
constexpr double SummaryDelay = 0.3;

}  // namespace

REGISTER_SCRIPT(SkirmishWinViewPresenter);

void SkirmishWinViewPresenter::Awake() {
    // The helper gets HandleWinAnimationState as its callback, and that callback is what moves the
    // screen from one state to the next. It captures this, so OnDestroy stops the helper's
    // routines.
    rewardRevealAnimationHelper.Setup(skirmishWinRewardRevealViewPresenter->GetScript<Animator>(),
                                      REWARD_REVEAL_ANIMATION_NAME, [this] { HandleWinAnimationState(); });
}

void SkirmishWinViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
    zoneGestureService->AddTouchHandler(this);
    // Added on enable and removed on disable under the same owner; without the removal, a reopened
    // screen would still have its earlier handler, and a finished reveal could start the animation
    // twice.
    skirmishWinRewardRevealViewPresenter->onRewardRevealed.Add(this, [this] { RewardRevealed(); });
}

void SkirmishWinViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
    zoneGestureService->RemoveTouchHandler(this);
    skirmishWinRewardRevealViewPresenter->onRewardRevealed.Remove(this);
}

void SkirmishWinViewPresenter::OnDestroy() {
    rewardRevealAnimationHelper.StopRoutines();
}

void SkirmishWinViewPresenter::SetupSkirmish(const Ref<SkirmishData>& data) {
    isInvasion = false;
    isFort = false;
    isStronghold = false;
    skirmishData = data;
    tribeData = nullptr;
    Setup();
}

void SkirmishWinViewPresenter::SetupInvasion(const Ref<SkirmishData>& data, const Ref<TribeData>& tribe) {
    isInvasion = true;
    isFort = false;
    isStronghold = false;
    skirmishData = data;
    tribeData = tribe;
    Setup();
}

void SkirmishWinViewPresenter::SetupFort(const Ref<SkirmishData>& data, const Ref<TribeData>& tribe) {
    isInvasion = false;
    isFort = true;
    isStronghold = false;
    skirmishData = data;
    tribeData = tribe;
    Setup();
}

void SkirmishWinViewPresenter::SetupStronghold(const Ref<SkirmishData>& data) {
    isInvasion = false;
    isFort = false;
    isStronghold = true;
    skirmishData = data;
    tribeData = nullptr;
    StartCooldown();
    Setup();
}

void SkirmishWinViewPresenter::Setup() {
    GetBonusRewards();
    SendAnalyticsTracks();
    rewardedPlayerCrewMembers.clear();
    ClearTabs();
    // Read before GiveRewards adds to the balances, as the reveal counts up from them: with 500
    // coins and a reward of 200 it climbs from 500 to 700, while a later reading would show 700 to
    // 900.
    previousSoftCurrencyAmount = runtimeCurrencyDataService->GetRuntimeCurrencyData()->softCurrency;
    previousHardCurrencyAmount = runtimeCurrencyDataService->GetRuntimeCurrencyData()->hardCurrency;
    previousReputationAmount = runtimeProgressionDataService->GetRuntimeProgressionData()->reputationPoints;
    GiveRewards();
    victoryBannerSceneObject->SetActive(false);
    rewardRevealSceneObject->SetActive(false);
    summarySceneObject->SetActive(false);
    winAnimationState = WinAnimationState::VictoryBanner;
    currentRewardIndex = 0;
    victoryBannerSceneObject->SetActive(true);
    // The end of the banner goes the same way as the end of a reveal: RewardRevealed starts the
    // helper, whose callback then sees the VictoryBanner state.
    skirmishWinVictoryBannerViewPresenter->SetOnAnimationFinishAction([this] { RewardRevealed(); });
}

// Gives an empty list unless the current level is a battle map or an arena; a level without
// details counts as open sea. Called when the list is built and again in Close.
std::vector<Loot> SkirmishWinViewPresenter::TakeWhatFloats() {
    // The battle's waters are left once it is won, and what a sunk foe spilled there goes with them: what the hold
    // had no room for, or the ship did not sail over, comes home with the spoils instead.
    // The open sea keeps its crates, saved with it, for a later visit.
    const Ref<LevelDetailsData> level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    if (!level || !(level->isSkirmish || level->isArena)) {
        return {};
    }
    return TakeCargoAdrift();
}

void SkirmishWinViewPresenter::GetBonusRewards() {
    // A second Setup before Close keeps the list already built, challenge rewards and cargo
    // included.
    if (rewardsBuilt) {
        return;
    }
    rewardsBuilt = true;
    rewards.clear();
    // Without a lootId there is no base loot, and no challenge rewards for a stronghold either;
    // the list may then hold only the cargo, or nothing.
    if (skirmishData && !skirmishData->lootId.empty()) {
        rewards = rewardService->BuildLootFromData(dataProviderSystem->GetLootData(skirmishData->lootId), 1.0F);
        if (isStronghold) {
            AddChallengeRewards();
        }
    }
    const std::vector<Loot> adrift = TakeWhatFloats();
    rewards.insert(rewards.end(), adrift.begin(), adrift.end());
}

void SkirmishWinViewPresenter::AddChallengeRewards() {
    int unlocked = 0;
    for (const ChallengeRewardState& state : skirmishSystem->GetChallengeRewardState()) {
        if (state.Unlocked) {
            rewards.push_back(state.Reward);
            ++unlocked;
        }
    }
    // The number of unlocked rewards is recorded as the stage reached, so two unlocked give 2.
    // Setup builds the list before it sends the stronghold event, so the number is in place by
    // then.
    if (skirmishSystem->StrongholdAnalyticsState) {
        skirmishSystem->StrongholdAnalyticsState->BattleStageReached = unlocked;
    }
}

void SkirmishWinViewPresenter::SendAnalyticsTracks() {
    AnalyticTracker::Pairs pairs;
    for (const Loot& reward : rewards) {
        // Entries with an amount of 0 are reported as 1.
        pairs.emplace_back(reward.objectId, std::max(1, reward.amount));
    }
    const std::string skirmishId = skirmishData ? skirmishData->id : std::string();
    // An invasion without tribe data falls through to the plain skirmish event, as the tribe's id
    // is needed here.
    if (isInvasion && tribeData) {
        AnalyticTracker::TrackTribesBattle(Win, skirmishId, tribeData->id);
    } else if (isStronghold) {
        AnalyticTracker::SendStrongholdEvent(Win, pairs);
    } else if (isFort) {
        AnalyticTracker::SendFortArenaEvent(Win, skirmishId, pairs);
    } else {
        AnalyticTracker::TrackSkirmish(Win, skirmishId, pairs);
    }
}

Vector3 SkirmishWinViewPresenter::PanelPosition() {
    return GetNode().Position();
}

void SkirmishWinViewPresenter::GiveRewards() {
    // Grid objects are gathered into one message rather than one each; with none, no mail is sent.
    MailBoxSystem::Payload lines;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const Loot& reward = rewards.at(index);
        // The currencies first: the grid has objects of the same ids, for coins found on islands.
        if (reward.objectId == Constants::TYPE_SC) {
            RewardSc(reward.amount);
        } else if (reward.objectId == Constants::TYPE_HC) {
            RewardHc(reward.amount);
        } else if (reward.objectId == Constants::TYPE_REPUTATION) {
            RewardReputation(reward.amount);
        } else if (reward.objectId == Constants::LOOT_TYPE_EXPERIENCE) {
            RewardExperience(reward.amount);
        } else if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(reward.objectId)) {
            lines.push_back({.gridObjectId = reward.objectId, .icon = object->icon, .quantity = reward.amount});
        } else {
            // An id that matches nothing above is taken for a crew member. The index goes along so
            // that the reveal and the summary can find the member this draw created.
            RewardCrewMember(index, reward.objectId);
        }
    }
    if (!lines.empty()) {
        mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_SKIRMISH_REWARD, std::move(lines));
    }
}

void SkirmishWinViewPresenter::RewardSc(int amount) {
    runtimeCurrencyDataService->GainSC(amount);
    // Forts and strongholds share one source name; invasions and plain battles use the other.
    AnalyticTracker::TrackGainSC(isFort || isStronghold ? FortWinReward : SkirmishWinReward, amount,
                                 skirmishData ? skirmishData->id : "");
    SceneAttachment::AttachRoutine(rewardService->SpawnFloatingCurrency(
        entityFactory.AsRef(), Constants::DB_KEY_FLOATING_COIN_VFX, amount, PanelPosition()));
}

void SkirmishWinViewPresenter::RewardHc(int amount) {
    runtimeCurrencyDataService->GainHC(amount);
    AnalyticTracker::TrackGainHC(isFort || isStronghold ? FortWinReward : SkirmishWinReward, amount,
                                 skirmishData ? skirmishData->id : "");
    SceneAttachment::AttachRoutine(rewardService->SpawnFloatingCurrency(
        entityFactory.AsRef(), Constants::DB_KEY_FLOATING_GEM_VFX, amount, PanelPosition()));
}

void SkirmishWinViewPresenter::RewardReputation(int amount) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    // Capped at the configured maximum: 95 points plus 10 with a maximum of 100 give 100, and the
    // 5 left over are dropped.
    progression->reputationPoints =
        std::min(dataProviderSystem->GetGameConfig()->maxReputation, progression->reputationPoints + amount);
}

void SkirmishWinViewPresenter::RewardExperience(int amount) {
    // Renown goes to the captain at once, as a chapter's does; the mail takes only what lies on a grid.
    commandSystem->Execute({}, CommandRecords::AddXp(amount, skirmishData ? skirmishData->id : ""), PanelPosition(),
                           nullptr);
}

void SkirmishWinViewPresenter::RewardCrewMember(std::size_t index, const std::string& crewId) {
    const Ref<RuntimePlayerCrewMemberData> member = crewService->CreateRuntimeCrewMember(crewId);
    // No member means no event, no effect and no entry in the map; CrewName then gives an empty
    // name for this draw.
    if (!member) {
        return;
    }
    // The new member is taken to be in the list by now, so one comes off to get the crew size
    // before the hire: 5 in the list report 4.
    const int crewBefore =
        static_cast<int>(runtimeCrewDataService->GetRuntimeCrewData()->availableCrewMembers.size()) - 1;
    AnalyticTracker::TrackCrew(HireType, crewId, crewBefore, HireSource, skirmishData ? skirmishData->id : "");
    TaskEvents::Dispatch(TaskType::HireCrew, member->id);
    if (const Ref<GameEntity> effect =
            entityFactory->CreateVFX(Constants::DB_KEY_COLLECT_CREW_MEMBER_VFX, PanelPosition());
        effect && effect->hasView()) {
        if (const Handle<Image> image = effect->viewObject()->GetScriptInChildren<Image>(true)) {
            image->SetSprite(spriteAtlasService->GetSprite(crewService->GetIcon(crewId)));
        }
    }
    // Keyed by the place in rewards, not by crew id, so two draws of the same id keep their own
    // members.
    rewardedPlayerCrewMembers[index] = member;
}

// Finds the record of the beaten stronghold in its zone by unique id, switches its
// timedCommEnabled on and saves the zone. It gives up quietly if there is no zone, no zone data or
// no such record, and the win goes on without it.
void SkirmishWinViewPresenter::StartCooldown() {
    const std::string zoneId = runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    Ref<RuntimeLevelData> zone;
    if (zoneId.empty() || !runtimeLevelDataService->TryGetRunTimeLevelData(zoneId, zone) || !zone) {
        return;
    }
    const std::uint64_t uniqueId = runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishUniqueId;
    const auto found = std::ranges::find_if(zone->runtimeZoneObjects,
                                            [&](const auto& record) { return record->uniqueId == uniqueId; });
    if (found == zone->runtimeZoneObjects.end()) {
        return;
    }
    (*found)->timedCommEnabled = true;
    runtimeLevelDataService->SaveRuntimeLevelData(zoneId, zone, true);
}

// The reveal.

void SkirmishWinViewPresenter::RewardRevealed() {
    rewardRevealAnimationHelper.StartPlayAnimationRoutine([this](bool skipped) { HandleAnimationParticles(skipped); });
}

void SkirmishWinViewPresenter::HandleWinAnimationState() {
    // With two rewards the calls run as follows: the first leaves the banner and reveals index 0,
    // the second reveals index 1, the third moves the index to 2 and opens the summary, the fourth
    // closes the screen.
    switch (winAnimationState) {
        case WinAnimationState::VictoryBanner:
            winAnimationState = WinAnimationState::RewardReveal;
            victoryBannerSceneObject->SetActive(false);
            SetupNextWinAnimationState();
            return;
        case WinAnimationState::RewardReveal:
            // A double touch may already have put the index at the end; the check keeps it from
            // going past the size.
            if (currentRewardIndex < rewards.size()) {
                ++currentRewardIndex;
            }
            SetupNextWinAnimationState();
            return;
        case WinAnimationState::Summary:
            Close();
            return;
    }
}

void SkirmishWinViewPresenter::SetupNextWinAnimationState() {
    // Also true at once for an empty list, which goes from banner to summary with no reveal.
    if (currentRewardIndex >= rewards.size()) {
        StartRoutine(SetupSummary());
        return;
    }
    // Has to come before the next reveal is set up, which starts from the previous amounts: after
    // 500 plus 200 coins, a further 100 counts from 700 to 800. Before the first reveal of a win
    // the amounts are 0 from ClearAmounts, which makes the reveal take the balances passed to it.
    skirmishWinRewardRevealViewPresenter->ForceUpdate();
    SetupRewardReveal();
}

// Empty when no member was created for this draw, or when the reward is not a crew member.
std::string SkirmishWinViewPresenter::CrewName(std::size_t index) const {
    const auto found = rewardedPlayerCrewMembers.find(index);
    return found == rewardedPlayerCrewMembers.end() || !found->second ? std::string() : found->second->name;
}

// Turns a reward into what both the reveal and the summary draw, so the two agree on picture and
// title. The currencies are tested ahead of the grid here too, because the grid has objects under
// the same ids.
SkirmishWinViewPresenter::RewardLook SkirmishWinViewPresenter::LookOf(const Loot& reward) {
    using Kind = RewardLook::Kind;
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    if (reward.objectId == Constants::TYPE_SC) {
        return {Kind::Gold, config->softCurrencyRewardImage, ScriptLocalization::General::Gold()};
    }
    if (reward.objectId == Constants::TYPE_HC) {
        return {Kind::Gems, config->hardCurrencyRewardImage, ScriptLocalization::General::Gems(), true};
    }
    if (reward.objectId == Constants::TYPE_REPUTATION) {
        return {Kind::Reputation, config->reputationRewardImage, ScriptLocalization::General::XPReward()};
    }
    if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(reward.objectId)) {
        return {Kind::Object, object->icon, Localization::Translate("GridObjects/" + reward.objectId)};
    }
    // A crew id without data still gets an icon lookup, but counts as not premium with 0 stars.
    // The title stays empty since the name comes from CrewName.
    const Ref<CrewMemberData> crew = dataProviderSystem->GetCrewMemberData(reward.objectId);
    return {Kind::Crew, crewService->GetIcon(reward.objectId), "", crew && crew->currencyType == CurrencyType::Hard,
            crew ? Numbers::TruncateToInt(crew->starLevel) : 0};
}

void SkirmishWinViewPresenter::SetupRewardReveal() {
    using Kind = RewardLook::Kind;
    // Off and on again, because it may still be active from the last reveal and setting it active
    // twice would change nothing.
    rewardRevealSceneObject->SetActive(false);
    rewardRevealSceneObject->SetActive(true);
    rewardCountText->SetText(Format("{0}/{1}", currentRewardIndex + 1, rewards.size()));
    const Loot& reward = rewards.at(currentRewardIndex);
    const RewardLook look = LookOf(reward);
    SkirmishWinRewardRevealViewPresenter& reveal = *skirmishWinRewardRevealViewPresenter;
    switch (look.kind) {
        case Kind::Gold:
        case Kind::Gems:
            // Both balances are passed although one grows, since the purse shows coins and gems
            // together. They are the balances from before the win; the reveal uses them only while
            // its own are below 1.
            reveal.SetupCurrencyReward(look.kind == Kind::Gold, reward.amount, previousSoftCurrencyAmount,
                                       previousHardCurrencyAmount);
            break;
        case Kind::Reputation:
            reveal.SetupReputationReward(reward.amount, previousReputationAmount);
            break;
        case Kind::Object:
            reveal.SetupObjectReward();
            break;
        case Kind::Crew:
            reveal.SetupCrewReward(look.icon);
            break;
    }
    rewardImage->SetSprite(spriteAtlasService->GetSprite(look.icon));
    const bool crew = look.kind == Kind::Crew;
    rewardStarLevelContainerSceneObject->SetActive(crew);
    rewardCrewNameText->SetActive(crew);
    rewardTitleText->SetActive(!crew);
    rewardAmountText->SetActive(!crew);
    if (crew) {
        for (std::size_t star = 0; star < rewardStarSceneObjects.size(); ++star) {
            // Two stars light the nodes 0 and 1 and turn the rest off, which also clears what an
            // earlier crew reveal left on.
            rewardStarSceneObjects.at(star)->SetActive(static_cast<int>(star) < look.stars);
        }
        rewardCrewNameText->SetText(CrewName(currentRewardIndex));
    } else {
        rewardTitleText->SetText(look.title);
        rewardAmountText->SetText(Format("x{0}", reward.amount));
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Color colour = look.premium ? config->PremiumColor() : config->CommonColor();
    rewardBackgroundImage->color = colour;
    rewardRaysImage->color = colour;
    rewardPanelFlashParticleSystem->startColor = colour;
    rewardParticleSystem->startColor = colour;
    bonusRewardSceneObject->SetActive(reward.isBonus);
}

void SkirmishWinViewPresenter::HandleAnimationParticles(bool skipped) {
    for (const Handle<Node>& particles : panelParticles) {
        if (particles) {
            particles->SetActive(!skipped);
        }
    }
    // On a skip the effects are started from here, as the animation may not reach its own event
    // for them. While the reveal part is inactive, as in the banner and the summary, nothing is
    // started.
    if (skipped && rewardRevealSceneObject->ActiveInHierarchy()) {
        skirmishWinRewardRevealViewPresenter->DoRewardRevealUIParticles();
    }
}

Routine SkirmishWinViewPresenter::SetupSummary() {
    winAnimationState = WinAnimationState::Summary;
    rewardRevealSceneObject->SetActive(false);
    summarySceneObject->SetActive(true);
    // One tile for each draw, as each was revealed: a prize drawn twice shows twice, so the reveal and the summary
    // never give the same draw two different amounts.
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const Loot& reward = rewards.at(index);
        const Handle<Node> view =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::REWARD_TAB, summaryRewardRootContentTransform);
        if (!view) {
            // A missing tile is passed over while index goes on, so later tiles still match their
            // crew members.
            continue;
        }
        view->SetActive(false);
        view->SetActive(true);
        const Handle<RewardTabViewPresenter> tab = view->GetScript<RewardTabViewPresenter>();
        rewardTabs.push_back(tab);
        const RewardLook look = LookOf(reward);
        const Ref<Sprite> sprite = spriteAtlasService->GetSprite(look.icon);
        switch (look.kind) {
            case RewardLook::Kind::Object:
                tab->SetupObjectReward(sprite, look.premium, look.title, reward);
                break;
            case RewardLook::Kind::Crew:
                tab->SetupCrewReward(sprite, look.premium, look.stars, CrewName(index), reward);
                break;
            default:
                tab->SetupAmountReward(sprite, look.title, look.premium, reward);
                break;
        }
    }
    // On real time, like the waits of the reveal, because the game clock resumes only in
    // OnDisable.
    co_await WaitRealSeconds(SummaryDelay);
}

void SkirmishWinViewPresenter::ClearTabs() {
    // The member is emptied before the loop runs over the old tiles. They are hidden here, not
    // destroyed.
    for (const Handle<RewardTabViewPresenter>& tab : std::exchange(rewardTabs, {})) {
        if (tab) {
            tab->SetActive(false);
        }
    }
}

// Touches.

bool SkirmishWinViewPresenter::HandleTouchDown(Vector3 /*screenPos*/) {
    return false;
}

bool SkirmishWinViewPresenter::HandleTouchUp(Vector3 /*screenPos*/) {
    if (GetNode().ActiveInHierarchy()) {
        rewardRevealAnimationHelper.PlayOrSkipAnimation(
            Action<bool>([this](bool skipped) { HandleAnimationParticles(skipped); }));
    }
    return false;
}

bool SkirmishWinViewPresenter::HandleDoubleTouch(Vector3 /*screenPos*/) {
    if (GetNode().ActiveInHierarchy()) {
        // Moves the index past the last reward, so the next state change finds nothing left to
        // reveal and goes to the summary.
        rewardRevealAnimationHelper.PlayOrSkipAnimation(Action<>([this] { currentRewardIndex = rewards.size(); }));
    }
    return false;
}

// Leaving.

void SkirmishWinViewPresenter::Close() {
    skirmishWinRewardRevealViewPresenter->ClearAmounts();
    skirmishWinRewardRevealViewPresenter->StopRoutines();
    rewardRevealAnimationHelper.StopRoutines();
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ship->CurrentHp = ship->PreviousHp;
    ClearTabs();
    guiService->ClosePanelView(Constants::PANEL_SKIRMISH_WIN_PANEL, true);
    // Whatever was spilled after the spoils were counted, by the last foe to sink, is sent on after them.
    MailCargoHome(TakeWhatFloats(), Constants::MAIL_TEMPLATE_ID_SKIRMISH_REWARD);
    // The kind of battle decides the way home: a fort leads to the freed island, an invasion to
    // the camp, and plain battles and strongholds to the player's current zone.
    if (isFort) {
        ReturnFromFort();
    } else if (isInvasion) {
        levelLoaderSystem->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true);
    } else {
        levelLoaderSystem->LoadLevelWithLoadingScreen(
            runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId, true);
    }
    // Cleared last, as ReturnFromFort still reads skirmishData. Resetting rewardsBuilt lets the
    // next win build a new list.
    rewardsBuilt = false;
    rewards.clear();
    skirmishData = nullptr;
    tribeData = nullptr;
    isInvasion = false;
    isFort = false;
    isStronghold = false;
}

void SkirmishWinViewPresenter::ReturnFromFort() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const std::string skirmishId = skirmishData ? skirmishData->id : std::string();
    // Taken and emptied in one step, so that a later fort win cannot match the island remembered
    // for this one.
    const std::string attacked = std::exchange(attackedIslandId, {});
    // The island that the player set out to free comes first; two islands can hold forts of the same kind.
    auto entry = player->tribesInvadedIslands.find(attacked);
    // The remembered island counts only if its entry names this very fort; otherwise the first
    // entry in the map with this fort's id is used.
    if (attacked.empty() || entry == player->tribesInvadedIslands.end() || entry->second.second != skirmishId) {
        entry = std::ranges::find_if(player->tribesInvadedIslands,
                                     [&](const auto& invaded) { return invaded.second.second == skirmishId; });
    }
    // With no entry there is no island to free or return to, so the failure is reported and the
    // player goes to the camp.
    if (entry == player->tribesInvadedIslands.end()) {
        ErrorReporting::RecordException(
            "Fort: Fort win cannot find invaded island.",
            "The game couldn't find the island that was invaded by fort " + skirmishId + ".");
        levelLoaderSystem->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true);
        return;
    }
    // Copied before the erase, which destroys the entry and its key with it.
    const std::string islandId = entry->first;
    player->tribesInvadedIslands.erase(entry);
    Ref<RuntimeLevelData> island;
    if (runtimeLevelDataService->TryGetRunTimeLevelData(islandId, island) && island) {
        island->date = timeService->GetServerTime();
        for (const Ref<RuntimeGridObjectData>& object : island->runtimeGridObjects) {
            if (object && object->typeId == Constants::GRID_OBJECT_LOCKED_FORT_CHEST_LOOT_TYPE_ID) {
                object->remainingTime = 0;
            }
        }
        // Saved before the load below starts, so that the new date and chest times are in place
        // for it.
        runtimeLevelDataService->SaveRuntimeLevelData(islandId, island, false);
    }
    // An island with a positive autoInvadeTime goes on the list with its full time; others are
    // left out.
    if (const Ref<LevelDetailsData> details = dataProviderSystem->GetLevelDetailsData(islandId);
        details && details->autoInvadeTime > 0) {
        player->autoInvadeIslandsRemainingTimes.emplace_back(islandId, details->autoInvadeTime);
    }
    // The callback may run after this function has returned, so it holds its own copy of the id
    // and fetches the SceneSystem when it runs.
    levelLoaderSystem->LoadLevelWithLoadingScreen(islandId, true, [islandId] {
        SceneSystem& scene = *Injected<SceneSystem>();
        for (const Ref<GameEntity>& chest :
             scene.GetAllEntitiesWithType(Constants::GRID_OBJECT_UNLOCKED_FORT_CHEST_LOOT_TYPE_ID)) {
            const std::vector<Loot> loot =
                chest->hasLootHolder() ? chest->lootHolder().remainingLoot : std::vector<Loot>{};
            AnalyticTracker::TrackChest(Unlock, islandId, chest->objectId(), loot);
        }
    });
}

}  // namespace brinehold
