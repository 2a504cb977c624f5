#pragma once

#include <optional>
#include <string>

#include "data/records/enums/CurrencyType.h"
#include "platform/async/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class DataBindingService;
class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GUIService;
class RuntimeCurrencyDataService;
class RuntimeProgressionDataService;
class ShopItemPanelSystem;
class TutorialService;

/// Runs the counters of gold, gems, plans and battle tokens. A gain flies to its counter, which is locked meanwhile and
/// counts up as the pieces arrive. So animate first, and then add the amount to the purse. The counters of battle
/// tokens and plans stay clear until the pirate level that opens duels and depots: they keep their place and go on
/// counting, so that what flies to them or reads them does not depend on their being seen.
class CurrencyPanelSystem : public IInitializeSystem, public IExecuteSystem, public IGUIController {
public:
    void Initialize() override;
    void Execute() override { UpdateCurrencyHUD(false); }

    /// With `force` even a locked counter shows the stored amount.
    void UpdateCurrencyHUD(bool force);

    /// How much of a currency one flying piece stands for, unless a caller scales it to the amount.
    static constexpr int DefaultDivider = 500;

    /// One coin flies for each `divider` of the amount: at least one, and at most ten.
    void AnimateCoinsToHUD(Vector3 worldPos, int amount, int divider = DefaultDivider);
    void AnimateGemsToHUD(Vector3 worldPos, int amount);
    void AnimatePlansToHUD(Vector3 worldPos, int amount);
    void AnimateBattleTokensToHUD(Vector3 worldPos, int amount);

    Routine SpawnFloatingCurrencyParticleFX(Vector3 worldPos, int amount, CurrencyType currencyType, int divider);
    /// Unlocks the counter after the last step.
    Routine AnimateCurrencyTextUpdate(int stepCount, int stepAddition, float initialDelay, CurrencyType currencyType);

    /// The effect of the floating text, that of a flying piece, and the seconds of its flight.
    static std::string GetCurrencyVFX(CurrencyType currencyType);
    static std::string GetCurrencyTemplate(CurrencyType currencyType);
    float GetVFXActiveTime(CurrencyType currencyType);

    void OnRefresh() override {}
    void OnAppear() override {}
    void OnDisappear() override {}
    void OnTearDown() override {}

    bool softCurrencyHudUpdateLocked = false;
    bool hardCurrencyHudUpdateLocked = false;
    bool plansCurrencyHudUpdateLocked = false;
    bool battleTokensCurrencyHudUpdateLocked = false;

private:
    struct Counter;

    static const Counter& CounterOf(CurrencyType currencyType);

    void AnimateToHUD(Vector3 worldPos, int amount, CurrencyType currencyType, int divider);
    void Show(CurrencyType currencyType, int value);
    void ShowRechargeTimer();
    void ShowUnlockedCounters();

    void OpenGoldShop();
    void OpenGemShop();
    void OpenBattleTokenShop();
    void OpenPlansInformation();

    Injected<GUIService> guiService;
    Injected<DataBindingService> dataBinding;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeCurrencyDataService> currencyService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<EntityFactory> entityFactory;
    Injected<FactoryGUI> factoryGUI;
    Injected<ShopItemPanelSystem> shop;
    Injected<TutorialService> tutorialService;

    // What the counters show, which lags behind the purse while a gain is in the air.
    int currentSC = 0;
    int currentHC = 0;
    int currencyPlans = 0;
    int currencyBattleTokens = 0;
    /// The pirate level for which the counters were last opened or closed.
    std::optional<int> unlockedForLevel;
};

}  // namespace brinehold
