/*
 * Lists the contents and prices of the two packs, counts down the offer, starts purchases and
 * shows a bought pack's letter flying to the mailbox. Setup has to run first, because it loads the
 * two shop records that the buttons, prices and masks rely on. Contents are filled in at once,
 * while prices may have to wait for the store. Buy hands a purchase to the IAP system;
 * OnPurchaseSuccess is called from outside and leaves a callback that is held until Close. The
 * reward tiles and the flight routine are ended by OnDisappear.
 */
#include "store/offers/StarterPackViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/presentation/VFXData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/EntityFactory.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/render/world/Camera.h"
#include "store/offers/PremiumPurchaseOverlayViewPresenter.h"
#include "store/offers/PremiumRewardTabViewPresenter.h"
#include "store/purchases/IAPSystem.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/premium_purchase_overlay.h"
#include "ui/panel_ids/starter_pack_panel.h"
#include "ui/terms/Cloud.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(StarterPackViewPresenter);

namespace {

constexpr char MailboxIcon[] = "premium_purchase_overlay.mailbox_icon";

// Tells whether the player's list of purchases holds the record's object id; a missing record
// counts as not bought.
bool Bought(const RuntimePlayerData& player, const Ref<PremiumItemShopData>& record) {
    return record &&
           std::ranges::find(player.purchasedPremiumItems, record->objectId) != player.purchasedPremiumItems.end();
}

}  // namespace

void StarterPackViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    // The records are still empty at this point. The lambdas read the members at the time of the
    // press, so they see what Setup has loaded by then.
    left.buyButton->onClick.Add(this, [this] { Buy(smallStarterPackData); });
    right.buyButton->onClick.Add(this, [this] { Buy(largeStarterPackData); });
}

void StarterPackViewPresenter::Setup() {
    // Tiles are added, not replaced, so those of an earlier Setup have to go first or the contents
    // would be listed twice.
    rewards.Clear();
    smallStarterPackData = dataProvider->GetPremiumItemShopDataByObjectId(Constants::STARTER_PACK_SMALL_ID);
    largeStarterPackData = dataProvider->GetPremiumItemShopDataByObjectId(Constants::STARTER_PACK_LARGE_ID);
    ListContents(smallStarterPackData, left);
    ListContents(largeStarterPackData, right);
    if (iapSystem->IsStoreInitialised()) {
        FillPrices();
    } else {
        // The prices come from the store; until they do, and if it cannot be reached, the buttons say why.
        for (Pack* pack : {&left, &right}) {
            pack->buyButtonLabel->SetText(ScriptLocalization::General::Loading());
        }
        iapSystem->TryInitialiseStore([this] { FillPrices(); },
                                      [this] {
                                          for (Pack* pack : {&left, &right}) {
                                              pack->buyButtonLabel->SetText(ScriptLocalization::Cloud::NoConnection());
                                              pack->buyButton->SetInteractable(false);
                                          }
                                      });
    }
    // This does not depend on the store: what has been bought is read from the player data, so the
    // masks are right even while prices load.
    RefreshPacks();
}

void StarterPackViewPresenter::ListContents(const Ref<PremiumItemShopData>& record, Pack& pack) {
    // Both labels are blanked first, because a pack whose loot has no gems or no coins does not
    // reach the line that would set the label, and an old amount would stay.
    pack.gemsAmountLabel->SetText("");
    pack.coinAmountLabel->SetText("");
    if (!record) {
        return;
    }
    const Ref<LootData> loot = dataProvider->GetSpawnLootData(record->rewardedItem);
    if (!loot) {
        return;
    }
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    // An entry goes one of three ways: hc and sc become label texts and get no tile, and the
    // others become tiles if an icon is found. An hc quantity of 500, for example, sets the gem
    // label to +500.
    for (const auto& [key, quantity] : loot->guaranteedObjectLoot) {
        if (key == "hc") {
            pack.gemsAmountLabel->SetText(Format("+{0}", quantity));
            continue;
        }
        if (key == "sc") {
            pack.coinAmountLabel->SetText(Format("+{0}", quantity));
            continue;
        }
        std::string icon;
        const Ref<GridObjectData> content = dataProvider->GetGridObjectData(key);
        if (content) {
            icon = content->icon;
        } else {
            // A key that is no grid object is looked for among the crew tier icons, where the
            // first entry with that key wins.
            const auto mapped = std::ranges::find_if(config->crewTierIconMapping,
                                                     [&](const auto& entry) { return entry.first == key; });
            icon = mapped != config->crewTierIconMapping.end() ? mapped->second : "";
        }
        // A key found in neither place, or found with a blank icon, gets no tile.
        if (icon.empty()) {
            continue;
        }
        const auto tile =
            rewards.Add<PremiumRewardTabViewPresenter>(Constants::TEMPLATE_PREMIUM_REWARD_TAB, &*pack.rewardsParent);
        // A good of the pack tells what it is when touched; a crew tier has only its picture.
        if (content) {
            tile->Setup(content, quantity);
        } else {
            tile->Setup(icon, quantity);
        }
    }
}

void StarterPackViewPresenter::FillPrices() {
    FillButton(smallStarterPackData, left);
    FillButton(largeStarterPackData, right);
}

void StarterPackViewPresenter::FillButton(const Ref<PremiumItemShopData>& record, Pack& pack) {
    if (!record) {
        return;
    }
    // The failure callback in Setup may have disabled the button, so it is enabled again as soon
    // as there is a price to show.
    pack.buyButton->SetInteractable(true);
    // The price is shown exactly as the store words it, with no formatting of its own here.
    pack.buyButtonLabel->SetText(iapSystem->StoreProductForBundleID(record->bundleId).LocalizedPriceString);
}

void StarterPackViewPresenter::RefreshPacks() {
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    const auto show = [&](const Ref<PremiumItemShopData>& record, Pack& pack) {
        if (!record) {
            return;
        }
        // The mask is the opposite of the timer and the buy button: a bought pack gains the first
        // and loses the other two, while the other pack can still be bought.
        const bool bought = Bought(*player, record);
        pack.purchasedMask->SetActive(bought);
        pack.timerObject->SetActive(!bought);
        pack.buyButton->GetNode().SetActive(!bought);
    };
    show(smallStarterPackData, left);
    show(largeStarterPackData, right);
}

void StarterPackViewPresenter::Update() {
    const std::optional<DateTime>& end = playerService->GetRuntimePlayerData()->starterPackEndTime;
    // Before the offer has started there is nothing to count, and the labels keep their text.
    if (!end) {
        return;
    }
    timeRemaining = static_cast<float>((*end - timeService->GetServerTime()).TotalSeconds());
    // The panel does not close itself when the time is up. A remainder of -12 seconds is shown as
    // zero.
    const std::string text = TimeService::GetFormattedTime(std::max(0.0f, timeRemaining), true);
    left.timerLabel->SetText(text);
    right.timerLabel->SetText(text);
}

void StarterPackViewPresenter::Buy(const Ref<PremiumItemShopData>& record) {
    if (!record) {
        return;
    }
    // The loading panel is opened before the purchase is requested, and this method leaves it
    // open.
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    AnalyticTracker::TrackStoreFunnel("StarterPack", "itemClicked", "", Constants::PANEL_ID_STARTER_PACK_PANEL, "", "");
    iapSystem->PurchaseItem(iapSystem->StoreProductForBundleID(record->bundleId));
}

void StarterPackViewPresenter::OnPurchaseSuccess(const std::string& rewardedObjectId, Action<> onClose) {
    // The callback is kept until Close, so whoever passed it goes on only after the player has
    // left the panel.
    onRewardingComplete = std::move(onClose);
    if (const auto overlay = guiService->OpenPanelView<PremiumPurchaseOverlayViewPresenter>(
            Constants::PANEL_ID_PREMIUM_PURCHASE_OVERLAY)) {
        overlay->Setup(/*showMailbox=*/true);
    }
    // The large pack's button is the start of the flight for the large pack's chest, the small one's for any other.
    const bool large = largeStarterPackData && rewardedObjectId == largeStarterPackData->rewardedItem;
    // The start point is copied before RefreshPacks hides the bought pack's button.
    const Vector3 from = (large ? right : left).buyButton->GetNode().Position();
    RefreshPacks();
    mailVfxRoutine = StartRoutine(FlyMail(from));
}

// Waits for the configured time and then creates the letter. The start point is taken by value,
// since the coroutine goes on after its caller has returned and a reference could dangle during
// the wait.
Routine StarterPackViewPresenter::FlyMail(Vector3 from) {
    co_await WaitSeconds(dataProvider->GetGameConfig()->mailboxStarterPackAnimationTime);
    const Ref<VFXData> record = dataProvider->GetVFXData(Constants::DB_KEY_FLOATING_MAIL_VFX);
    if (!record) {
        co_return;
    }
    // The shared record is pointed at the overlay's mailbox, where the letter lands.
    record->moveToPanel = MailboxIcon;
    record->flashPanel = MailboxIcon;
    Vector3 world = from;
    // The button's position is a screen point, while the effect is placed in the world, so the
    // camera converts it. Without an active camera it is passed on unchanged.
    if (const Handle<Camera> camera = Injected<CameraService>()->activeCamera()) {
        world = camera->ScreenToWorldPoint(from);
    }
    entityFactory->CreateVFX(record, world);
}

void StarterPackViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_STARTER_PACK_PANEL);
    // The panel also opens at sea after a purchase, where the island's HUD does not belong.
    if (guiService->CurrentStateId() == Constants::GUI_STATE_ID_STARTER_PACK_PANEL) {
        guiService->ChangeState(Injected<ShopItemPanelSystem>()->HudStateOfLevel());
    }
    // The member is emptied before the call, so closing twice runs the callback once, and the
    // callback may lead to a new one being stored.
    const Action<> then = std::exchange(onRewardingComplete, {});
    Invoke(then);
}

void StarterPackViewPresenter::OnDisappear() {
    rewards.Clear();
    // If the panel goes away during the wait in FlyMail, stopping the routine keeps the letter
    // from being created afterwards.
    mailVfxRoutine.Stop();
}

}  // namespace brinehold
