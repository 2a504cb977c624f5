#pragma once

#include <string>

#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GUIService;
class IAPSystem;
class RuntimePlayerDataService;
class TimeService;
struct PremiumItemShopData;

/// The offer of a lifetime, for a few days: a small and a large pack for money, each with its gems, gold and goods.
class StarterPackViewPresenter : public PanelPresenter {
public:
    void Setup();
    /// The pack's letter has already been put in the mailbox; this only shows it flying there.
    void OnPurchaseSuccess(const std::string& rewardedObjectId, Action<> onClose);
    void Close();

    void OnRefresh() override { RefreshPacks(); }
    void OnDisappear() override;

private:
    /// The views of one of the two packs.
    struct Pack {
        Child<Text> timerLabel;
        Child<Node> timerObject;
        Child<Button> buyButton;
        Child<Node> rewardsParent;
        Child<Text> gemsAmountLabel;
        Child<Text> coinAmountLabel;
        Child<Text> buyButtonLabel;
        Child<Node> purchasedMask;
    };

    void Awake() override;
    void Update() override;
    void ListContents(const Ref<PremiumItemShopData>& record, Pack& pack);
    void FillPrices();
    void FillButton(const Ref<PremiumItemShopData>& record, Pack& pack);
    void RefreshPacks();
    void Buy(const Ref<PremiumItemShopData>& record);
    Routine FlyMail(Vector3 from);

    Child<Button> closeButton{this, "closeButton"};
    Pack left{{this, "leftTimerLabel"},     {this, "leftTimerObject"},     {this, "leftBuyButton"},
              {this, "leftRewardsParent"},  {this, "leftGemsAmountLabel"}, {this, "leftCoinAmountLabel"},
              {this, "leftBuyButtonLabel"}, {this, "leftPurchasedMask"}};
    Pack right{{this, "rightTimerLabel"},     {this, "rightTimerObject"},     {this, "rightBuyButton"},
               {this, "rightRewardsParent"},  {this, "rightGemsAmountLabel"}, {this, "rightCoinAmountLabel"},
               {this, "rightBuyButtonLabel"}, {this, "rightPurchasedMask"}};

    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<IAPSystem> iapSystem;
    Injected<RuntimePlayerDataService> playerService;
    Injected<TimeService> timeService;
    Injected<EntityFactory> entityFactory;

    float timeRemaining = 0;
    Ref<PremiumItemShopData> smallStarterPackData;
    Ref<PremiumItemShopData> largeStarterPackData;
    PooledRows rewards;
    RoutineHandle mailVfxRoutine;
    Action<> onRewardingComplete;
};

}  // namespace brinehold
