/*
 * Plays the reveal of one reward at a time, with flying effects and a counter that climbs. A Setup
 * call picks the kind of reward and stores its amounts; the animation event then runs
 * DoRewardRevealUIParticles, which shows the matching HUD part and, for countable rewards, starts
 * SpawnFloatingVFX, which in turn starts UpdateUi. The previous amounts are where a counter starts
 * and the final ones where it ends; ForceUpdate carries the latter into the former between
 * reveals. Disabling the view stops its routines but keeps the amounts, so they last until
 * ClearAmounts.
 */
#include "sea_ui/results/SkirmishWinRewardRevealViewPresenter.h"

#include <algorithm>
#include <utility>

#include "app/base/constants/DataKeys.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/async/Waits.h"
#include "platform/core/Numbers.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {
namespace {

constexpr double EffectInterval = 0.1;
constexpr double CountUpDelay = 1;
constexpr int MaxEffects = 10;
constexpr int GoldPerEffect = 100;
constexpr int GemsPerEffect = 10;
constexpr int ReputationPerEffect = 1;

}  // namespace

REGISTER_SCRIPT(SkirmishWinRewardRevealViewPresenter);

void SkirmishWinRewardRevealViewPresenter::Awake() {
    // The strings have to match the event names in the animation; the first starts the effects,
    // the second tells listeners that the reveal is over.
    revealAnimator->OnEvent("RewardRevealUIParticles", this, [this] { DoRewardRevealUIParticles(); });
    revealAnimator->OnEvent("RewardRevealed", this, [this] { OnRewardRevealed(); });
}

void SkirmishWinRewardRevealViewPresenter::OnDisable() {
    // Routines go first, so none of them touches the HUD parts after Reset has hidden them.
    StopRoutines();
    Reset();
}

int SkirmishWinRewardRevealViewPresenter::MaxReputation() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Without a config the maximum is 0, which ShowReputation has to guard against before it
    // divides.
    return config ? config->maxReputation : 0;
}

void SkirmishWinRewardRevealViewPresenter::ShowReputation(int value) {
    reputationText->SetText(std::to_string(value));
    const int maximum = MaxReputation();
    // The bar takes a share of the maximum: 30 of 120 points gives 0.25. The casts keep integer
    // division from turning it into 0.
    reputationSlider->SetValue(maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum));
}

Vector3 SkirmishWinRewardRevealViewPresenter::WorldPoint() {
    const Handle<Camera> camera = cameraService->activeCamera();
    // Without an active camera the node's own position is used unconverted.
    return camera ? camera->ScreenToWorldPoint(GetNode().Position()) : GetNode().Position();
}

void SkirmishWinRewardRevealViewPresenter::Reset() {
    currencyHud->SetActive(false);
    reputationHud->SetActive(false);
    crewButton->SetActive(false);
    mailBox->SetActive(false);
}

void SkirmishWinRewardRevealViewPresenter::SetupCurrencyReward(bool soft, int rewardAmount, int previousSoft,
                                                               int previousHard) {
    Reset();
    // The first reveal of a win starts from the balances before its rewards; later ones go on from the last.
    if (previousSoftCurrencyAmount < 1) {
        previousSoftCurrencyAmount = previousSoft;
    }
    if (previousHardCurrencyAmount < 1) {
        previousHardCurrencyAmount = previousHard;
    }
    isSoftCurrency = soft;
    isCrew = false;
    isReputation = false;
    isObject = false;
    amount = rewardAmount;
    // Only the matching balance grows: 200 coins on top of 500 coins and 30 gems end at 700 and
    // 30.
    finalSoftCurrencyAmount = previousSoftCurrencyAmount + (soft ? rewardAmount : 0);
    finalHardCurrencyAmount = previousHardCurrencyAmount + (soft ? 0 : rewardAmount);
}

void SkirmishWinRewardRevealViewPresenter::SetupReputationReward(int rewardAmount, int previousReputation) {
    Reset();
    isSoftCurrency = false;
    isCrew = false;
    isReputation = true;
    isObject = false;
    amount = rewardAmount;
    previousReputationAmount = previousReputation;
    // Capped like the real total: 95 points plus 10 with a maximum of 100 end at 100.
    finalReputationAmount = std::min(MaxReputation(), previousReputation + rewardAmount);
}

void SkirmishWinRewardRevealViewPresenter::SetupCrewReward(const std::string& icon) {
    Reset();
    isSoftCurrency = false;
    isCrew = true;
    isReputation = false;
    isObject = false;
    amount = 0;
    crewIcon = icon;
}

void SkirmishWinRewardRevealViewPresenter::SetupObjectReward() {
    Reset();
    isSoftCurrency = false;
    isCrew = false;
    isReputation = false;
    isObject = true;
    amount = 0;
}

void SkirmishWinRewardRevealViewPresenter::DoRewardRevealUIParticles() {
    Reset();
    // Stops the spawning begun by an earlier call, so that two streams of effects do not overlap.
    currentRoutine.Stop();
    if (isReputation) {
        reputationHud->SetActive(true);
        ShowReputation(previousReputationAmount);
        currentRoutine =
            StartRoutine(SpawnFloatingVFX(Constants::DB_KEY_FLOATING_REPUTATION_VFX, amount, ReputationPerEffect));
        return;
    }
    if (isCrew) {
        crewButton->SetActive(true);
        if (const Ref<GameEntity> effect =
                entityFactory->CreateVFX(Constants::DB_KEY_COLLECT_CREW_MEMBER_VFX, WorldPoint());
            effect && effect->hasView()) {
            if (const Handle<Image> image = effect->viewObject()->GetScriptInChildren<Image>(true)) {
                image->SetSprite(spriteAtlasService->GetSprite(crewIcon));
            }
        }
        return;
    }
    if (isObject) {
        mailBox->SetActive(true);
        entityFactory->CreateVFX(Constants::DB_KEY_FLOATING_MAIL_VFX, WorldPoint());
        return;
    }
    // With the other three flags false the reward is a currency, and isSoftCurrency tells coins
    // from gems.
    currencyHud->SetActive(true);
    softCurrencyText->SetText(ConversionUtils::FormatCost(previousSoftCurrencyAmount));
    hardCurrencyText->SetText(ConversionUtils::FormatCost(previousHardCurrencyAmount));
    currentRoutine = isSoftCurrency
                         ? StartRoutine(SpawnFloatingVFX(Constants::DB_KEY_FLOATING_COIN_VFX, amount, GoldPerEffect))
                         : StartRoutine(SpawnFloatingVFX(Constants::DB_KEY_FLOATING_GEM_VFX, amount, GemsPerEffect));
}

void SkirmishWinRewardRevealViewPresenter::OnRewardRevealed() {
    onRewardRevealed.Raise();
}

void SkirmishWinRewardRevealViewPresenter::ForceUpdate() {
    // A count cut short would leave the previous amounts behind the true balance; copying the
    // final ones makes up the difference.
    previousSoftCurrencyAmount = finalSoftCurrencyAmount;
    previousHardCurrencyAmount = finalHardCurrencyAmount;
    previousReputationAmount = finalReputationAmount;
}

void SkirmishWinRewardRevealViewPresenter::ResetAmounts() {
    // The final amounts stay, so a ForceUpdate after this brings them back; ClearAmounts zeroes
    // both sets.
    previousSoftCurrencyAmount = 0;
    previousHardCurrencyAmount = 0;
    previousReputationAmount = 0;
}

void SkirmishWinRewardRevealViewPresenter::ClearAmounts() {
    ResetAmounts();
    finalSoftCurrencyAmount = 0;
    finalHardCurrencyAmount = 0;
    finalReputationAmount = 0;
}

void SkirmishWinRewardRevealViewPresenter::StopRoutines() {
    StopAllRoutines();
    currentRoutine = {};
}

int SkirmishWinRewardRevealViewPresenter::EffectCount(int rewardAmount, int divisionFactor) {
    // One effect per divisionFactor units, between 1 and MaxEffects: 99 coins at 100 each give 0,
    // raised to 1; 250 give 2; 5000 give 50, cut to 10. The lower bound also keeps UpdateUi from
    // dividing by zero.
    const int count = std::min(rewardAmount / divisionFactor, MaxEffects);
    return count < 2 ? 1 : count;
}

// The name is taken by value because the coroutine goes on using it after the caller has moved on;
// a reference to a temporary would dangle after the first wait.
Routine SkirmishWinRewardRevealViewPresenter::SpawnFloatingVFX(std::string vfx, int rewardAmount, int divisionFactor) {
    const int count = EffectCount(rewardAmount, divisionFactor);
    // The panel stops the game clock, so every wait here is on real time.
    co_await WaitRealSeconds(EffectInterval);
    StartRoutine(UpdateUi(rewardAmount, divisionFactor));
    for (int made = 0; made < count; ++made) {
        entityFactory->CreateVFX(vfx, WorldPoint());
        co_await WaitRealSeconds(EffectInterval);
    }
}

Routine SkirmishWinRewardRevealViewPresenter::UpdateUi(int rewardAmount, int divisionFactor) {
    const int count = EffectCount(rewardAmount, divisionFactor);
    // Whole steps only: 35 gems make 3 effects of 11, so the loop shows 0, 11 and 22 on top of the
    // old balance, and the lines after it add the full 35, remainder included.
    const int step = rewardAmount / count;
    co_await WaitRealSeconds(CountUpDelay);
    for (int index = 0; index < count; ++index) {
        if (isReputation) {
            ShowReputation(std::min(MaxReputation(), previousReputationAmount + index * step));
        } else if (isSoftCurrency) {
            softCurrencyText->SetText(ConversionUtils::FormatCost(previousSoftCurrencyAmount + index * step));
        } else {
            hardCurrencyText->SetText(ConversionUtils::FormatCost(previousHardCurrencyAmount + index * step));
        }
        co_await WaitRealSeconds(EffectInterval);
    }
    if (isReputation) {
        previousReputationAmount = std::min(MaxReputation(), previousReputationAmount + rewardAmount);
        ShowReputation(previousReputationAmount);
    } else if (isSoftCurrency) {
        previousSoftCurrencyAmount += rewardAmount;
        softCurrencyText->SetText(ConversionUtils::FormatCost(previousSoftCurrencyAmount));
    } else {
        previousHardCurrencyAmount += rewardAmount;
        hardCurrencyText->SetText(ConversionUtils::FormatCost(previousHardCurrencyAmount));
    }
}

}  // namespace brinehold
