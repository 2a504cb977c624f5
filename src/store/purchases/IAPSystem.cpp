/*
 * Carries a purchase from the store's answer to the granted reward. Initialize hooks the handlers
 * to the store service and starts it with the products of the shop table. A completed payment is
 * noted in the player data as a pending product id and saved, then TryRewardPendingPurchases
 * grants what the moment allows; the same method runs after each level load for whatever had to
 * wait. PassesPrechecks decides whether a kind can be granted now, and ProcessPurchase takes the
 * id off the list and grants it. Failed and deferred payments only inform the player and
 * analytics.
 */
#include "store/purchases/IAPSystem.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/objects/TriggerCloudSaveCommand.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactorySteps.h"
#include "framework/game/GameServices.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Application.h"
#include "platform/device/DataFolder.h"
#include "platform/vendors/PurchasingStore.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialService.h"
#include "store/offers/PremiumPurchaseCompletePanelSystem.h"
#include "store/offers/StarterPackViewPresenter.h"
#include "store/premium_land/PremiumLandViewPresenter.h"
#include "store/purchases/PaymentSheetViewPresenter.h"
#include "store/service/IStoreService.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/deferred_purchase_information.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/premium_land_panel.h"
#include "ui/panel_ids/starter_pack_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"

namespace brinehold {

namespace {

constexpr char ShopScreen[] = "shop_item_panel";

// Gives analytics a readable reason; a value the switch does not list is reported as "Unknown".
const char* FailureName(StorePurchaseFailureReason reason) {
    switch (reason) {
        case StorePurchaseFailureReason::NoInternetConnection:
            return "NoInternetConnection";
        case StorePurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StorePurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StorePurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case StorePurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case StorePurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case StorePurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case StorePurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case StorePurchaseFailureReason::AdapterNotInitialized:
            return "AdapterNotInitialized";
        case StorePurchaseFailureReason::OFACTimeOut:
            return "OFACTimeOut";
        case StorePurchaseFailureReason::OFACBlocked:
            return "OFACBlocked";
        case StorePurchaseFailureReason::OFACError:
            return "OFACError";
        case StorePurchaseFailureReason::OFACUnknown:
            return "OFACUnknown";
        default:
            return "Unknown";
    }
}

/// The kind's own name, which analytics and screen names use.
std::string KindName(PremiumItemType type) {
    switch (type) {
        case PremiumItemType::HardCurrency:
            return "HardCurrency";
        case PremiumItemType::Item:
            return "Item";
        case PremiumItemType::Bundle:
            return "Bundle";
        case PremiumItemType::StarterPack:
            return "StarterPack";
        case PremiumItemType::PremiumLand:
            return "PremiumLand";
    }
    // Reached only by a value outside the kinds listed above. OnStorePurchaseFailed would then
    // build the screen name "_panel".
    return "";
}

}  // namespace

void IAPSystem::Initialize() {
    storeService = GameServices::StoreService();
    // The handlers are attached before InitializeStore is called, so an answer that comes during
    // that call already has a listener.
    storeService->AddInitializedHandler([this](const std::vector<StoreProduct>&) { OnStoreInitialized(); });
    storeService->AddInitializeFailedHandler([this](StoreInitializationFailureReason) { OnStoreInitializeFailed(); });
    storeService->AddPurchaseFailedHandler([this](const std::string& productId, StorePurchaseFailureReason reason) {
        OnStorePurchaseFailed(productId, reason);
    });
    storeService->AddPurchaseCompleteHandler([this](const StoreProduct& product) { OnStorePurchaseComplete(product); });
    storeService->AddPurchaseDeferredHandler([this](const StoreProduct& product) { OnDeferredPurchase(product); });
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_AFTER_LOAD_LEVEL);
    if (!storeService->Initialized()) {
        InitializeStore();
    }
}

void IAPSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    // The service is null until Initialize has run, so a teardown without it passes quietly.
    if (storeService) {
        storeService->Destroy();
    }
}

void IAPSystem::Receive(const std::string& eventId, const std::string& /*levelId*/) {
    if (eventId == Constants::EVENT_AFTER_LOAD_LEVEL) {
        // The level decides whether some kinds can be granted, so a reward that was refused
        // elsewhere gets its next chance here.
        TryRewardPendingPurchases();
    }
}

bool IAPSystem::IsStoreInitialised() const {
    // Also false before Initialize has fetched the service, so callers may ask at any time.
    return storeService && storeService->Initialized();
}

// Starts the store again and reports the outcome through one of the two callbacks. When the store
// is already up it returns without calling either, so callers check IsStoreInitialised first. Only
// one pair is held: a second call before the answer replaces the callbacks of the first.
void IAPSystem::TryInitialiseStore(Action<> success, Action<> failure) {
    if (IsStoreInitialised()) {
        return;
    }
    // Stored before the start, since the store's answer may arrive while InitializeStore is still
    // running.
    storeInitialisedSuccess = std::move(success);
    storeInitialisedFailure = std::move(failure);
    InitializeStore();
}

void IAPSystem::PurchaseItem(const StoreProduct& product) {
    // Only starts the payment. The outcome comes later through the complete, failed or deferred
    // handler, and Initialize must have set the service by then.
    storeService->Purchase(product.StoreProductDefinition.ProductId);
}

StoreProduct IAPSystem::StoreProductForBundleID(const std::string& bundleId) const {
    return storeService->GetProductWithId(bundleId);
}

std::vector<StoreProduct> IAPSystem::AllStoreProducts() const {
    return storeService->Products();
}

// Drops both waiting callbacks, so a store answer that arrives afterwards calls neither.
void IAPSystem::Clean() {
    storeInitialisedSuccess = {};
    storeInitialisedFailure = {};
}

void IAPSystem::StockDeskStore() {
    purchasing::Store& desk = purchasing::Store::Instance();
    // InitializeStore comes through here on each attempt, so a journal that is already set is
    // kept. With no data folder configured, no journal is set here.
    if (!desk.HasJournalFile() && !Application::Current().Options().dataFolder.empty()) {
        desk.SetJournalFile(DataFolder::File(JournalFileName));
    }
    // Its payment sheet says plainly that no money is charged.
    desk.SetSheet(Owner(this).Bind([this](const purchasing::Product& product, Action<purchasing::SheetAnswer> answer) {
        ShowPaymentSheet(product.metadata.localizedTitle, product.metadata.localizedPriceString, answer);
    }));
    // The practice store sells what the table lists, at the table's prices.
    for (const Ref<PremiumItemShopData>& row : dataProviderSystem->GetAllPremiumItemShopData()) {
        purchasing::Listing listing;
        listing.metadata.localizedPriceString = row->price;
        listing.metadata.localizedTitle = row->title;
        listing.metadata.localizedDescription = row->description;
        listing.metadata.isoCurrencyCode = "USD";
        listing.metadata.localizedPrice = row->dollarsValue;
        // The Google id wins when the row has one. A row with bundleId "land" and googleBundleId
        // "g.land" is listed as "g.land"; with the second left blank it is listed as "land".
        desk.List(row->googleBundleId.empty() ? row->bundleId : row->googleBundleId, listing);
    }
}

void IAPSystem::ShowPaymentSheet(const std::string& title, const std::string& price,
                                 Action<purchasing::SheetAnswer> answer) {
    const auto sheet = guiService->OpenPanelView<PaymentSheetViewPresenter>(PaymentSheetViewPresenter::PanelId, true);
    if (!sheet) {
        // The store is waiting for an answer, so a sheet that cannot open counts as a refusal
        // instead of leaving the purchase hanging.
        Invoke(answer, purchasing::SheetAnswer::Cancel);
        return;
    }
    // The sheet takes the place of the waiting veil while the player decides, and gives it back after paying.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, false);
    // The veil returns before the answer is given, because the answer may lead straight to a
    // handler that closes it; opened afterwards, it could stay on screen. The answer is captured
    // by value, as the player decides after this method has returned.
    sheet->Setup(title, price, [this, answer](bool pay) {
        if (pay) {
            guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
        }
        Invoke(answer, pay ? purchasing::SheetAnswer::Pay : purchasing::SheetAnswer::Cancel);
    });
}

void IAPSystem::InitializeStore() {
    // The price list is filled first, so it is in place when the service starts and asks for its
    // products.
    StockDeskStore();
    std::vector<StoreProductDefinition> definitions;
    for (const Ref<PremiumItemShopData>& row : dataProviderSystem->GetAllPremiumItemShopData()) {
        definitions.emplace_back(row->bundleId, row->storeProductType, row->appleBundleId, row->googleBundleId);
    }
    storeService->Initialize(definitions);
}

void IAPSystem::OnStoreInitialized() {
    // Success ends the wait for both outcomes, so the failure callback is dropped too and cannot
    // fire on a later answer.
    const Action<> success = storeInitialisedSuccess;
    Clean();
    Invoke(success);
}

void IAPSystem::OnStoreInitializeFailed() {
    // The failure callback may try again at once through TryInitialiseStore. Copying and clearing
    // first keeps the new pair it stores from being wiped here.
    const Action<> failure = storeInitialisedFailure;
    Clean();
    Invoke(failure);
}

// Sends the save through the command system, as a command record whose payload asks for the cloud.
void IAPSystem::TriggerCloudSave() {
    const auto save = MakeRef<CommandData>();
    save->type = Constants::COMMAND_TRIGGER_CLOUD_SAVE;
    save->payload[TriggerCloudSaveCommand::SAVE_TO_CLOUD_PAYLOAD] = true;
    commandSystem->Execute({}, save, nullptr);
}

void IAPSystem::OnStorePurchaseComplete(const StoreProduct& product) {
    RuntimePlayerData& record = *runtimePlayerDataService->GetRuntimePlayerData();
    std::vector<std::string>& taken = record.rewardedPurchaseTransactions;
    const std::string& transaction = product.TransactionId;
    // A purchase without a transaction id cannot be told from another, so it is not checked for
    // repeats and is treated as new.
    if (!transaction.empty() && std::ranges::find(taken, transaction) != taken.end()) {
        // A stop after the grant was saved and before the shop heard of it: the shop hands the purchase over again,
        // and it is only closed, since the save has it already.
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING, true);
        return;
    }
    if (!transaction.empty()) {
        taken.push_back(transaction);
        // The shop keeps only a few purchases open at a time, so the latest ones are all that it can hand back.
        if (taken.size() > RememberedTransactions) {
            // New ids are added at the back, so the front holds the oldest. With 51 entries and a
            // limit of 50, end minus 50 points at the second entry and just the first is erased.
            // The size check above keeps that iterator from falling before the beginning.
            taken.erase(taken.begin(), taken.end() - RememberedTransactions);
        }
    }
    // The reward is saved before anything is granted, so a stop from here on loses nothing the player paid for.
    record.pendingRewardPurchasedPremiumItems.push_back(product.StoreProductDefinition.ProductId);
    TriggerCloudSave();
    // The grant may be refused for now, for example away from the camp. The id then stays in the
    // saved list and the veil still closes.
    TryRewardPendingPurchases();
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, true);
}

// Walks through the pending ids and grants those that pass the checks. One that fails is skipped
// and stays listed, without holding up those behind it.
void IAPSystem::TryRewardPendingPurchases() {
    std::vector<std::string>& pending =
        runtimePlayerDataService->GetRuntimePlayerData()->pendingRewardPurchasedPremiumItems;
    // ProcessPurchase erases from the live list during the loop, which would upset iteration over
    // it, so the loop runs over a copy.
    const std::vector<std::string> snapshot = pending;
    try {
        for (const std::string& productId : snapshot) {
            // A grant may set off another pass that empties the list meanwhile, so each id is
            // looked up again. The same product bought twice is listed twice: the first turn
            // erases one entry, the second still finds the other, and both are granted.
            const bool stillPending = std::ranges::find(pending, productId) != pending.end();
            // An id with no shop row gives a null row, which the checks refuse, so it stays
            // pending.
            if (!stillPending || !PassesPrechecks(dataProviderSystem->GetPremiumItemShopDataByBundleId(productId))) {
                continue;
            }
            const auto takeFromPending = [&pending, productId] {
                // Erases a single match, so a second purchase of the same product keeps its own
                // entry. The search is done afresh because earlier iterators may no longer be
                // valid.
                if (const auto entry = std::ranges::find(pending, productId); entry != pending.end()) {
                    pending.erase(entry);
                }
            };
            if (ProcessPurchase(productId, takeFromPending)) {
                // One save for each grant, so a later failure in the loop does not hold back what
                // was already given.
                TriggerCloudSave();
            }
        }
    } catch (const std::exception& error) {
        // An exception ends this pass; the ids behind the failing one stay pending for the next
        // call.
        ErrorReporting::RecordException(error);
    }
    // The exception is swallowed above, so this line is reached after a failure too and the veil
    // does not stay up.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, true);
}

// Tells whether a reward can be granted at this moment; false means wait, not reject. A running
// tutorial holds back all kinds, since the grants open panels or place objects.
bool IAPSystem::PassesPrechecks(const Ref<PremiumItemShopData>& row) {
    if (!row || tutorialService->IsTutorialActive()) {
        return false;
    }
    const bool onCamp = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID;
    switch (row->premiumItemType) {
        case PremiumItemType::HardCurrency:
            return true;
        case PremiumItemType::Item:
        case PremiumItemType::Bundle:
            // With no room on the grid the object could not be placed, so the purchase waits.
            return onCamp && shopItemPanelSystem->CanSpawnRewardedItem(row->rewardedItem);
        case PremiumItemType::StarterPack:
            // The pack arrives as a letter in the mailbox and needs neither the camp nor room on
            // the grid.
            return true;
        case PremiumItemType::PremiumLand:
            return onCamp && IsPremiumLandRewardAvailable();
    }
    return false;
}

// The land can be granted once its HUD entity and background are in the scene and the player's
// level is high enough. Missing entities are reported as errors, while a low level is an ordinary
// wait and returns quietly.
bool IAPSystem::IsPremiumLandRewardAvailable() {
    const Ref<GameEntity> land = sceneSystem->GetEntityWithObjectId(Constants::OBJECT_ID_PREMIUM_LAND_UI);
    if (!land) {
        ErrorReporting::RecordException("NullReferenceException",
                                        "HUD Entity for Premium Land reward not found: premium_land_0_UI");
        return false;
    }
    const int level = Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData()->pirateLevel;
    // The required level itself is enough: with unlockAtShipLevel at 5, level 4 waits and level 5
    // passes. Land without a cloud, or whose cloud has no data, has no level limit.
    if (land->hasCloud() && land->cloud().data && level < land->cloud().data->unlockAtShipLevel) {
        return false;
    }
    // The grant sets this entity's view state and the land panel places its effect on it, so it is
    // checked before the purchase leaves the pending list.
    if (!sceneSystem->GetEntityWithObjectId(Constants::PREMIUM_LAND_BACKGROUND_OBJECT_ID)) {
        ErrorReporting::RecordException(
            "NullReferenceException", "Background Entity for Premium Land reward not found: premium_land_background_0");
        return false;
    }
    return true;
}

void IAPSystem::GrantStarterPack(const Ref<PremiumItemShopData>& row) {
    // The pack's letter goes into the mailbox with the grant, in the same save; only the show waits.
    const Ref<GridObjectData> pack = dataProviderSystem->GetGridObjectData(row->rewardedItem);
    // Without a grid object row the letter still goes out, only with an empty icon, so a gap in
    // the table does not cost the player the pack.
    mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_STARTER_MESSAGE,
                               {RuntimePlayerMessagePayloadData{row->rewardedItem, pack ? pack->icon : "", 1}});
    const auto panel = guiService->OpenPanelView<StarterPackViewPresenter>(Constants::PANEL_ID_STARTER_PACK_PANEL);
    // The letter has been sent by now, so a panel that fails to open loses just the show.
    if (!panel) {
        return;
    }
    panel->Setup();
    // The panel may be gone when the delay ends, so the call keeps a handle and tests it. The item
    // id is copied so that the call does not depend on the row.
    const Handle<StarterPackViewPresenter> shown = panel;
    const std::string granted = row->rewardedItem;
    GameUtils::DelayedCall(this, dataProviderSystem->GetGameConfig()->mailboxStarterPackDeferedTime, [shown, granted] {
        if (shown) {
            shown->OnPurchaseSuccess(granted, {});
        }
    });
}

void IAPSystem::GrantPremiumLand(const Ref<PremiumItemShopData>& row) {
    // The land itself is opened first; the steps after it are display, and each copes with a
    // missing panel or background.
    Injected<GridCloudSystem>()->OnPremiumLandPurchaseCompleted(row->objectId);
    Handle<PremiumLandViewPresenter> panel;
    // A player who has just paid usually still has the panel open, and it is reused. A reward that
    // waited for a level load finds it closed, so it is opened for the finishing show.
    if (guiService->IsPanelOpen(Constants::PANEL_ID_PREMIUM_LAND_PANEL)) {
        panel = guiService->GetPanelView<PremiumLandViewPresenter>(Constants::PANEL_ID_PREMIUM_LAND_PANEL);
    } else {
        panel = guiService->OpenPanelView<PremiumLandViewPresenter>(Constants::PANEL_ID_PREMIUM_LAND_PANEL);
    }
    if (panel) {
        panel->OnPurchaseCompleted(row->objectId);
    }
    if (const Ref<GameEntity> background =
            sceneSystem->GetEntityWithObjectId(Constants::PREMIUM_LAND_BACKGROUND_OBJECT_ID)) {
        FactorySteps::SetViewState(*background, "Idle");
    }
    // PremiumLandViewPresenter resets the HUD in OnClose but not in OnPurchaseCompleted, so the
    // reset for a bought land happens here.
    Injected<ObjectSelectorHUDSystem>()->ResetHUDForAllEntities(/*includeTouched=*/false);
}

bool IAPSystem::ProcessPurchase(const std::string& productId, const Action<>& takeFromPending) {
    // A deferred purchase has come through at last, so the notice that asked the player to wait is
    // taken down.
    if (guiService->IsPanelOpen(Constants::PANEL_ID_DEFERRED_PURCHASE_INFORMATION)) {
        guiService->ClosePanelView(Constants::PANEL_ID_DEFERRED_PURCHASE_INFORMATION, true);
    }
    const Ref<PremiumItemShopData> row = dataProviderSystem->GetPremiumItemShopDataByBundleId(productId);
    if (!row) {
        return false;
    }
    AnalyticTracker::TrackStoreFunnel(KindName(row->premiumItemType), "success", productId, ShopScreen, "", "");
    // The purchase leaves the pending list only now, just before the grant: the grant's own save then holds both, and
    // a failure on the way here leaves it pending.
    Invoke(takeFromPending);
    // Recorded by object id, not by the store's product id, and before the caller's save, so the
    // mark is stored together with the grant.
    if (row->singlePurchase) {
        runtimePlayerDataService->GetRuntimePlayerData()->purchasedPremiumItems.push_back(row->objectId);
    }
    switch (row->premiumItemType) {
        case PremiumItemType::Item:
        case PremiumItemType::Bundle:
            // PassesPrechecks has already confirmed the camp and the free room, so callers must
            // run it before coming here.
            shopItemPanelSystem->SpawnRewardedItem(row->rewardedItem);
            premiumPurchaseCompletePanelSystem->Setup(row, {});
            return true;
        case PremiumItemType::HardCurrency:
            // Currency has no object to place, so the row goes straight to the completion panel
            // system.
            premiumPurchaseCompletePanelSystem->Setup(row, {});
            return true;
        case PremiumItemType::StarterPack:
            GrantStarterPack(row);
            return true;
        case PremiumItemType::PremiumLand:
            GrantPremiumLand(row);
            return true;
    }
    return false;
}

void IAPSystem::OnStorePurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason) {
    // Comes before the row lookup, so a product the table does not know still frees the screen.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, true);
    const Ref<PremiumItemShopData> row = dataProviderSystem->GetPremiumItemShopDataByBundleId(productId);
    if (!row) {
        return;
    }
    const std::string storeType = KindName(row->premiumItemType);
    const std::string screen = storeType + "_panel";
    // The general text stands unless the reason is a cancel or a duplicate. A declined payment for
    // a Bundle is tracked as "fail" on "Bundle_panel" with "PaymentDeclined", and shows this text.
    std::string term = "General/ShopPremiumPurchaseFailed";
    if (reason == StorePurchaseFailureReason::UserCancelled) {
        // Backing out is the player's choice, so it is counted apart from failures and carries no
        // reason.
        AnalyticTracker::TrackStoreFunnel(storeType, "cancel", productId, screen, "", "");
        term = "General/ShopPremiumPurchaseCancelled";
    } else if (reason == StorePurchaseFailureReason::DuplicateTransaction) {
        AnalyticTracker::TrackStoreFunnel(storeType, "fail", productId, screen, "", "DuplicateTransaction");
        term = "General/ShopPremiumPurchaseDuplicated";
    } else {
        AnalyticTracker::TrackStoreFunnel(storeType, "fail", productId, screen, "", FailureName(reason));
    }
    if (const auto panel =
            guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true)) {
        panel->SetData(Localization::Translate(term));
    }
}

// Handles a payment that is still awaiting approval. Nothing is written to the pending list, since
// nothing is paid yet; the reward starts with the complete handler.
void IAPSystem::OnDeferredPurchase(const StoreProduct& product) {
    const Ref<PremiumItemShopData> row =
        dataProviderSystem->GetPremiumItemShopDataByBundleId(product.StoreProductDefinition.ProductId);
    if (!row) {
        return;
    }
    AnalyticTracker::TrackStoreFunnel(KindName(row->premiumItemType), "deferred",
                                      product.StoreProductDefinition.ProductId, ShopScreen, "", "");
    // Approval may take long, so the waiting veil gives way to a notice, which ProcessPurchase
    // closes when a purchase is processed.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, true);
    guiService->OpenPanelView(Constants::PANEL_ID_DEFERRED_PURCHASE_INFORMATION, false);
}

}  // namespace brinehold
