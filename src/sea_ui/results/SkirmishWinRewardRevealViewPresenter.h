#pragma once

#include <string>

#include "platform/async/Routine.h"
#include "platform/core/Event.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Animator;
class CameraService;
class DataProviderSystem;
class EntityFactory;
class Slider;
class SpriteAtlasService;
class Text;
struct Vector3;

/// The moment one reward of a won battle is shown: coins or gems tumble into the purse and its counter climbs from
/// the old balance, reputation fills its bar, a new pirate waves from the crew button, a parcel drops into the
/// mailbox. The view's animation calls the effects when the reward appears and reports when it has finished.
class SkirmishWinRewardRevealViewPresenter : public Script {
public:
    void SetupCurrencyReward(bool isSoftCurrency, int amount, int previousSoftCurrencyAmount,
                             int previousHardCurrencyAmount);
    void SetupReputationReward(int amount, int previousReputationAmount);
    void SetupCrewReward(const std::string& crewIcon);
    void SetupObjectReward();

    void DoRewardRevealUIParticles();
    void OnRewardRevealed();
    /// The next reveal counts on from where this one ended.
    void ForceUpdate();
    void ResetAmounts();
    /// Forgets the balances of this win, so that the next one starts from its own.
    void ClearAmounts();
    void StopRoutines();
    void Reset();

    Event<> onRewardRevealed;

private:
    void Awake() override;
    void OnDisable() override;
    Routine SpawnFloatingVFX(std::string vfx, int amount, int divisionFactor);
    Routine UpdateUi(int amount, int divisionFactor);
    static int EffectCount(int amount, int divisionFactor);
    int MaxReputation();
    void ShowReputation(int value);
    Vector3 WorldPoint();

    Child<Node> currencyHud{this, "currencyHud"};
    Child<Node> reputationHud{this, "reputationHud"};
    Child<Text> softCurrencyText{this, "softCurrencyText"};
    Child<Text> hardCurrencyText{this, "hardCurrencyText"};
    Child<Text> reputationText{this, "reputationText"};
    Child<Slider> reputationSlider{this, "reputationSlider"};
    Child<Node> crewButton{this, "crewButton"};
    Child<Node> mailBox{this, "mailBox"};
    Child<Animator> revealAnimator{this, "revealAnimator"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CameraService> cameraService;
    Injected<EntityFactory> entityFactory;

    int previousSoftCurrencyAmount = 0;
    int finalSoftCurrencyAmount = 0;
    int previousHardCurrencyAmount = 0;
    int finalHardCurrencyAmount = 0;
    int previousReputationAmount = 0;
    int finalReputationAmount = 0;
    bool isSoftCurrency = false;
    bool isCrew = false;
    bool isReputation = false;
    bool isObject = false;
    int amount = 0;
    std::string crewIcon;
    RoutineHandle currentRoutine;
};

}  // namespace brinehold
