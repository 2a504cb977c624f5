/*
 * Sells one real-money offer: it fills the card from a record, then takes a press of the buy
 * button through a run of checks to the store. Setup must come first, since a press with no record
 * is ignored. PurchaseItem ends at Purchase at once when cloud saving is off. Otherwise it asks
 * the cloud who owns the save and returns, and one of the two Receive methods picks the purchase
 * up when the answer arrives as an event. The purchased flag links the two halves.
 */
#include "store/shop/cards/PremiumShopItemTab.h"

#include "accounts/user/IUserService.h"
#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "framework/game/GameServices.h"
#include "platform/core/Strings.h"
#include "progression/tutorial/TutorialService.h"
#include "server/cloud/CloudSystem.h"
#include "store/purchases/IAPSystem.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumShopItemTab);

namespace {

constexpr char ShopScreen[] = "shop_item_panel";

}  // namespace

void PremiumShopItemTab::Awake() {
    buyButton->onClick.Add(this, [this] { PurchaseItem(); });
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL);
}

void PremiumShopItemTab::OnDestroy() {
    // The two dispatchers are separate channels, told apart by their payload type, so each
    // subscription made in Awake has to be dropped on its own.
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

int PremiumShopItemTab::SlotIndex() const {
    return premiumItemShopData ? premiumItemShopData->slotIndex : 0;
}

void PremiumShopItemTab::Setup(const Ref<PremiumItemShopData>& record) {
    premiumItemShopData = record;
    // Looked up before the price is written, because the price text is the store's own localized
    // string and not a figure from the record. Purchase later hands this same product to the
    // store.
    storeProduct = iapSystem->StoreProductForBundleID(record->bundleId);
    displayName->SetText(record->title);
    description->SetText(record->description);
    icon->SetSpriteNamed(record->image);
    icon->SetNativeSize();
    amount->SetText(ConversionUtils::FormatCost(record->amount));
    amountIcon->SetSpriteNamed(record->amountIcon);
    cost->SetText(storeProduct.LocalizedPriceString);
}

bool PremiumShopItemTab::CanSpawnRewardedItem(const std::string& objectId, const Ref<LevelDetailsData>& levelDetails) {
    return shopPanel->CanSpawnRewardedItem(objectId, levelDetails);
}

void PremiumShopItemTab::PurchaseItem() {
    if (!premiumItemShopData || tutorialService->IsTutorialActive()) {
        return;
    }
    const PremiumItemShopData& record = *premiumItemShopData;
    AnalyticTracker::TrackStoreFunnel(record.tabType, "itemClicked", record.bundleId, ShopScreen, "", "");
    // Hard currency takes up no cells, so only other offers are tested for room. The test comes
    // before any payment, so a full island ends the attempt with a notice.
    if (record.premiumItemType != PremiumItemType::HardCurrency && !CanSpawnRewardedItem(record.rewardedItem)) {
        AnalyticTracker::TrackStoreFunnel(record.tabType, "noSpace", record.bundleId, ShopScreen, "", "");
        if (const auto panel =
                guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true)) {
            panel->SetData(ScriptLocalization::General::NoSpace());
        }
        return;
    }
    if (!cloudSystem->IsCloudSaveEnabled()) {
        Purchase();
        return;
    }
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // Set before the request goes out, so that an answer dispatched from within the call would
    // still find the card waiting.
    purchased = true;
    cloudSystem->LoadCloudOwner();
}

void PremiumShopItemTab::Receive(const std::string& eventId) {
    // The event reaches every subscribed card, so the flag picks out the one whose purchase asked.
    // It is cleared below before going on, so a second answer cannot start a second purchase.
    if (eventId != Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS || !purchased) {
        return;
    }
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    purchased = false;
    // The owner's id is trimmed before it is compared, as surrounding blanks would make the same
    // user look like another one. On a mismatch nothing is bought and the switch to another device
    // is announced instead.
    const std::string owner = Strings::Trim(cloudSystem->GetLastMistraelId());
    if (owner == GameServices::User()->GetUserId()) {
        Purchase();
    } else {
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE);
    }
}

void PremiumShopItemTab::Receive(const std::string& eventId, const std::string& /*payload*/) {
    // The record is needed here as well as the flag, since the failure is reported with its tab
    // and bundle.
    if (eventId != Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL || !purchased || !premiumItemShopData) {
        return;
    }
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    purchased = false;
    AnalyticTracker::TrackStoreFunnel(premiumItemShopData->tabType, "fail", premiumItemShopData->bundleId, ShopScreen,
                                      "", "[Cloud save] Failed to check ownership.");
    if (const auto panel =
            guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true)) {
        panel->SetData(ScriptLocalization::General::ShopPremiumPurchaseFailed());
    }
}

void PremiumShopItemTab::Purchase() {
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    iapSystem->PurchaseItem(storeProduct);
}

}  // namespace brinehold
