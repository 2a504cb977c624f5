/*
 * Keeps four currency counters on the HUD in step with the purse, and holds a counter back while a
 * gain flies to it. `CounterOf` gives the row of pointers and ids by which shared code handles any
 * currency. `UpdateCurrencyHUD` compares the stored amounts with those shown and passes
 * differences to `Show`, the one place that writes a counter's text. The animate calls lock a
 * counter and start two routines: one spawns the pieces, the other counts up and then releases the
 * lock. The next update settles what rounding left over.
 */
#include "ui/hud/CurrencyPanelSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/DepotData.h"
#include "data/records/presentation/VFXData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "framework/scene/SceneAttachment.h"
#include "platform/async/Waits.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/net/Network.h"
#include "progression/tutorial/TutorialService.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/panel_ids/currency_hud.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/plans_information_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

// The length of this list also sets the size of the table in `CounterOf`, so a further currency
// needs an entry here and a row there.
constexpr std::array Currencies = {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Plans,
                                   CurrencyType::BattleTokens};
constexpr int MaxParticles = 10;
// Paces both the pieces and the steps of the counter. The two routines must share it, or the steps
// would drift away from the arrivals. Ten pieces set off within one second.
constexpr float ParticleInterval = 0.1f;
constexpr char GoldOrigin[] = "sc_currency_hud";
constexpr char GemOrigin[] = "hc_currency_hud";

}  // namespace

/// Everything in which one counter differs from the others.
struct CurrencyPanelSystem::Counter {
    // Pointers to members, not to values, so that one constant row serves whichever purse record
    // an update has just fetched.
    int RuntimeCurrencyData::*stored;
    int CurrencyPanelSystem::*shown;
    bool CurrencyPanelSystem::*locked;
    const char* path;
    const char* particleId;
    const char* floatingTextId;
    const char* buttonId;
    void (CurrencyPanelSystem::*onTap)();
};

const CurrencyPanelSystem::Counter& CurrencyPanelSystem::CounterOf(CurrencyType currencyType) {
    using Self = CurrencyPanelSystem;
    // Indexed by the enum's numeric value, so the rows must stand in the order of those values.
    // The table is static, so a routine may hold a reference to a row across its waits.
    static constexpr std::array<Counter, Currencies.size()> Counters = {{
        {&RuntimeCurrencyData::softCurrency, &Self::currentSC, &Self::softCurrencyHudUpdateLocked,
         Constants::DATABINDING_SC, Constants::DB_KEY_FLOATING_COIN_VFX, Constants::DB_KEY_SC_FLOATING_TEXT_VFX,
         Constants::DATABINDING_SC_CURRENCY_HUD_BUTTON, &Self::OpenGoldShop},
        {&RuntimeCurrencyData::hardCurrency, &Self::currentHC, &Self::hardCurrencyHudUpdateLocked,
         Constants::DATABINDING_HC, Constants::DB_KEY_FLOATING_GEM_VFX, Constants::DB_KEY_HC_FLOATING_TEXT_VFX,
         Constants::DATABINDING_HC_CURRENCY_HUD_BUTTON, &Self::OpenGemShop},
        {&RuntimeCurrencyData::plansCurrency, &Self::currencyPlans, &Self::plansCurrencyHudUpdateLocked,
         Constants::DATABINDING_PLANS, Constants::DB_KEY_FLOATING_PLANS_VFX, Constants::DB_KEY_PLANS_FLOATING_TEXT_VFX,
         Constants::DATABINDING_PLANS_CURRENCY_HUD_BUTTON, &Self::OpenPlansInformation},
        {&RuntimeCurrencyData::battleTokensCurrency, &Self::currencyBattleTokens,
         &Self::battleTokensCurrencyHudUpdateLocked, Constants::DATABINDING_BATTLE_TOKENS,
         Constants::DB_KEY_FLOATING_BATTLE_TOKENS_VFX, Constants::DB_KEY_BATTLE_TOKENS_FLOATING_TEXT_VFX,
         Constants::DATABINDING_BATTLE_TOKENS_CURRENCY_HUD_BUTTON, &Self::OpenBattleTokenShop},
    }};
    // A negative value turns into a huge index here, so the single check below catches it as well.
    const auto index = static_cast<std::size_t>(currencyType);
    if (index >= Counters.size()) {
        throw ArgumentError("currencyType is out of range");
    }
    return Counters.at(index);
}

void CurrencyPanelSystem::Initialize() {
    const Handle<GUIPanelView> panel = guiService->GetPanelView(Constants::PANEL_ID_CURRENCY_HUD);
    panel->AssignController(this);
    for (const CurrencyType currencyType : Currencies) {
        const Counter& counter = CounterOf(currencyType);
        // A lock left set would keep unforced updates away from the counter.
        this->*counter.locked = false;
        // The tutorial is asked about at each tap, not when the listener is added, so the buttons
        // go quiet and come back without being wired again.
        panel->GetView<GUIButtonView>(counter.buttonId)->AddListener(this, [this, onTap = counter.onTap] {
            if (!tutorialService->IsTutorialActive()) {
                (this->*onTap)();
            }
        });
    }
    // Empty differs from every level, so the update below writes the unlock flags whatever the
    // level is.
    unlockedForLevel.reset();
    // Forced, because a stored amount of 0 equals the initial shown value and would otherwise get
    // no text.
    UpdateCurrencyHUD(true);
}

void CurrencyPanelSystem::UpdateCurrencyHUD(bool force) {
    const Ref<RuntimeCurrencyData> purse = currencyService->GetRuntimeCurrencyData();
    for (const CurrencyType currencyType : Currencies) {
        const Counter& counter = CounterOf(currencyType);
        const int stored = (*purse).*counter.stored;
        // An unlocked counter is written only on a difference: shown 40 and stored 55 writes 55. A
        // locked one is left to its routine.
        if (force || (!(this->*counter.locked) && this->*counter.shown != stored)) {
            Show(currencyType, stored);
        }
    }
    // Comes after the loop, because it reads the count of battle tokens that the loop may just
    // have changed.
    ShowRechargeTimer();
    ShowUnlockedCounters();
}

void CurrencyPanelSystem::AnimateCoinsToHUD(Vector3 worldPos, int amount, int divider) {
    AnimateToHUD(worldPos, amount, CurrencyType::Soft, divider);
}

void CurrencyPanelSystem::AnimateGemsToHUD(Vector3 worldPos, int amount) {
    AnimateToHUD(worldPos, amount, CurrencyType::Hard, DefaultDivider);
}

void CurrencyPanelSystem::AnimatePlansToHUD(Vector3 worldPos, int amount) {
    AnimateToHUD(worldPos, amount, CurrencyType::Plans, DefaultDivider);
}

void CurrencyPanelSystem::AnimateBattleTokensToHUD(Vector3 worldPos, int amount) {
    AnimateToHUD(worldPos, amount, CurrencyType::BattleTokens, DefaultDivider);
}

Routine CurrencyPanelSystem::SpawnFloatingCurrencyParticleFX(Vector3 worldPos, int amount, CurrencyType currencyType,
                                                             int divider) {
    factoryGUI->DisplayFloatingTextWorldPos(Format("+{0}", amount), worldPos, GetCurrencyVFX(currencyType),
                                            FactoryGUI::DEFALT_FLOATING_MOVE_AMOUNT);
    // The divider sets the number of pieces: 1700 at 500 gives 3.4, cut to 3. An amount of 200
    // gives 0, raised to 1, which also keeps the share below from being divided by zero; 10000
    // gives 20, held at 10.
    const int count =
        std::clamp(Numbers::TruncateToInt(static_cast<float>(amount) / static_cast<float>(divider)), 1, MaxParticles);
    // Started before the first piece and told to wait for one flight, so that its first step falls
    // as that piece lands. The share is a whole number: 1700 in 3 steps is 566 each, 1698 in all.
    framework::SceneAttachment::AttachRoutine(
        AnimateCurrencyTextUpdate(count, amount / count, GetVFXActiveTime(currencyType), currencyType));
    for (int particle = 0; particle < count; ++particle) {
        entityFactory->CreateVFX(GetCurrencyTemplate(currencyType), worldPos);
        co_await WaitSeconds(ParticleInterval);
    }
}

Routine CurrencyPanelSystem::AnimateCurrencyTextUpdate(int stepCount, int stepAddition, float initialDelay,
                                                       CurrencyType currencyType) {
    const Counter& counter = CounterOf(currencyType);
    co_await WaitSeconds(initialDelay);
    for (int step = 0; step < stepCount; ++step) {
        // Added in 64 bits and then narrowed, so that a sum beyond the range of `int` does not
        // overflow.
        Show(currencyType, Numbers::SaturateToInt(std::int64_t{this->*counter.shown} + stepAddition));
        co_await WaitSeconds(ParticleInterval);
    }
    // From here on an update sees any difference from the purse, such as the 2 left over from
    // 1700, and shows the stored amount.
    this->*counter.locked = false;
}

std::string CurrencyPanelSystem::GetCurrencyVFX(CurrencyType currencyType) {
    return CounterOf(currencyType).floatingTextId;
}

std::string CurrencyPanelSystem::GetCurrencyTemplate(CurrencyType currencyType) {
    return CounterOf(currencyType).particleId;
}

float CurrencyPanelSystem::GetVFXActiveTime(CurrencyType currencyType) {
    // The flying piece's own effect record gives the time, so a change to that record also shifts
    // the first step of the counter.
    return dataProvider->GetVFXData(GetCurrencyTemplate(currencyType))->activeTime;
}

void CurrencyPanelSystem::AnimateToHUD(Vector3 worldPos, int amount, CurrencyType currencyType, int divider) {
    // Locked before the routine is started, so that an update between this call and the first step
    // does not show the new purse early.
    this->*CounterOf(currencyType).locked = true;
    framework::SceneAttachment::AttachRoutine(SpawnFloatingCurrencyParticleFX(worldPos, amount, currencyType, divider));
}

void CurrencyPanelSystem::Show(CurrencyType currencyType, int value) {
    const Counter& counter = CounterOf(currencyType);
    this->*counter.shown = value;
    std::string text = ConversionUtils::FormatCost(value);
    // Battle tokens alone show their limit, as in 3/5.
    if (currencyType == CurrencyType::BattleTokens) {
        text = Format("{0}/{1}", text, dataProvider->GetGameConfig()->pvpMaxBattleTokens);
    }
    dataBinding->AddData(counter.path, text);
}

void CurrencyPanelSystem::ShowRechargeTimer() {
    const float timeLeft = currencyService->GetRuntimeCurrencyData()->battleTokensRechargeTimeLeft;
    // Goes by the shown count, not the stored one, so the timer agrees with the counter beside it
    // while tokens are in the air.
    const bool recharging = currencyBattleTokens < dataProvider->GetGameConfig()->pvpMaxBattleTokens && timeLeft > 0;
    dataBinding->AddData(Constants::DATABINDING_BATTLE_TOKENS_TIMER,
                         recharging ? TimeService::GetFormattedTime(timeLeft, /*showSeconds=*/false) : "");
    dataBinding->AddData(Constants::DATABINDING_BATTLE_TOKENS_RECHARGING, recharging);
}

void CurrencyPanelSystem::ShowUnlockedCounters() {
    const int level = progressionService->GetRuntimeProgressionData()->pirateLevel;
    // Stores the new level and compares it with the old one in a single step, so a repeated call
    // at the same level writes nothing.
    if (std::exchange(unlockedForLevel, level) == level) {
        return;
    }
    // Plans rebuild depots, which open to the crew at a pirate level of their own.
    const Ref<DepotData> ruin = dataProvider->GetDepotData(0);
    // Without a depot record for level 0, plans count as unlocked.
    dataBinding->AddData(Constants::DATABINDING_PLANS_UNLOCKED, !ruin || level >= ruin->PirateLevelUnlock);
    dataBinding->AddData(Constants::DATABINDING_BATTLE_TOKENS_UNLOCKED,
                         level >= dataProvider->GetGameConfig()->pvpPirateLevelUnlock);
}

void CurrencyPanelSystem::OpenGoldShop() {
    // When the gold tab cannot be shown, the tap leads to gems instead, under the gem counter's
    // origin.
    if (shop->CanShowTab(dataProvider->GetFirstItemShopSCTabDataAvailable())) {
        shop->ShowSCPanel(GoldOrigin, "");
    } else {
        shop->ShowHCPanel(GemOrigin, "");
    }
}

void CurrencyPanelSystem::OpenGemShop() {
    if (shop->CanShowHCTab()) {
        shop->ShowHCPanel(GemOrigin, "");
        return;
    }
    // Tells a missing connection apart from a shop that is not available although the network is.
    const std::string reason = Network::IsReachable()
                                   ? ScriptLocalization::General::ShopStoreInitializeFailed()
                                   : ScriptLocalization::General::ShopStoreInitializeInternetFailed();
    guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
        ->SetData(reason);
}

void CurrencyPanelSystem::OpenBattleTokenShop() {
    if (shop->CanShowTab(dataProvider->GetLandingTabData())) {
        shop->ShowItemPanel(Constants::TYPE_BATTLE_TOKENS);
    }
}

void CurrencyPanelSystem::OpenPlansInformation() {
    guiService->OpenPanelView(Constants::PANEL_ID_PLANS_INFORMATION_PANEL);
}

}  // namespace brinehold
