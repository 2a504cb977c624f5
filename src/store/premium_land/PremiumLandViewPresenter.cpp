/*
 * Runs the panel that sells the premium land and plays the show once it is bought. Setup looks up
 * the shop row and then the store product, at once if the store is ready and otherwise after an
 * attempt to start it. OnPurchase only starts the payment; the result goes to IAPSystem, which
 * calls OnPurchaseCompleted when it grants the land.
 */
#include "store/premium_land/PremiumLandViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Format.h"
#include "store/offers/PremiumPurchaseOverlayViewPresenter.h"
#include "store/purchases/IAPSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/premium_land_panel.h"
#include "ui/panel_ids/premium_purchase_overlay.h"
#include "ui/terms/Cloud.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumLandViewPresenter);

void PremiumLandViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnClose(); });
    purchaseButton->onClick.Add(this, [this] { OnPurchase(); });
}

void PremiumLandViewPresenter::Setup(Action<> onClose) {
    onRewardingComplete = std::move(onClose);
    // The price comes from the store; until it does the button says so, rather than showing blank.
    purchaseCost->SetText(ScriptLocalization::General::Loading());
    // Stays off until LoadProduct has filled storeProduct, so OnPurchase cannot be clicked without
    // a product. A missing row or a failed store start leaves it off.
    purchaseButton->SetInteractable(false);
    premiumItemShopData =
        Injected<DataProviderSystem>()->GetPremiumItemShopDataByObjectId(Constants::PREMIUM_LAND_OBJECT_ID);
    if (!premiumItemShopData) {
        ErrorReporting::RecordException("Premium item shop data could not be found.",
                                        "Premium item data with id premiumland could not be found in the database.");
        return;
    }
    // TryInitialiseStore calls neither callback when the store is already up, so that case has to
    // be handled here.
    if (iapSystem->IsStoreInitialised()) {
        LoadProduct();
        return;
    }
    iapSystem->TryInitialiseStore([this] { LoadProduct(); },
                                  [this] { purchaseCost->SetText(ScriptLocalization::Cloud::NoConnection()); });
}

void PremiumLandViewPresenter::LoadProduct() {
    // Needs premiumItemShopData to be set; Setup returns before any path to this method when the
    // row is missing.
    storeProduct = iapSystem->StoreProductForBundleID(premiumItemShopData->bundleId);
    purchaseCost->SetText(storeProduct.LocalizedPriceString);
    purchaseButton->SetInteractable(true);
}

void PremiumLandViewPresenter::ShowTiles() {
    tilesAmountText->SetText(ToText(maps->AvailableTiles(Constants::PREMIUM_LAND_LEVEL_ID)));
}

void PremiumLandViewPresenter::OnPurchase() {
    const std::string& productId = storeProduct.StoreProductDefinition.ProductId;
    AnalyticTracker::TrackStoreFunnel("PremiumLand", "itemClicked", productId, "premium_land_panel", "", "");
    // The waiting veil goes up before the purchase starts, because IAPSystem's purchase handlers
    // are what take it down again.
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    iapSystem->PurchaseItem(storeProduct);
}

void PremiumLandViewPresenter::OnClose() {
    guiService->ClosePanelView(Constants::PANEL_ID_PREMIUM_LAND_PANEL);
    objectSelector->ResetHUDForAllEntities(/*includeTouched=*/true);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    GameTimeSystem::Resume();
    // Emptying the member before the call makes the callback run once, and lets it call Setup with
    // a new callback that is not wiped afterwards.
    const Action<> then = std::exchange(onRewardingComplete, {});
    Invoke(then);
}

void PremiumLandViewPresenter::OnPurchaseCompleted(const std::string& /*objectId*/) {
    // IAPSystem may have opened this panel just for the grant, without Setup, so nothing here
    // relies on the shop row or the store product.
    guiService->ClosePanelView(Constants::PANEL_ID_PREMIUM_LAND_PANEL);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    if (const auto overlay = guiService->OpenPanelView<PremiumPurchaseOverlayViewPresenter>(
            Constants::PANEL_ID_PREMIUM_PURCHASE_OVERLAY)) {
        overlay->Setup(/*showMailbox=*/false);
    }
    const Ref<GameEntity> background = sceneSystem->GetEntityWithObjectId(Constants::PREMIUM_LAND_BACKGROUND_OBJECT_ID);
    // Without the background there is no position for the effect; by now the panel is closed and
    // the overlay requested, so only the effect is lost.
    if (!background) {
        ErrorReporting::RecordException("NullReferenceException",
                                        "NULL entity for Premium land UI VFX position: premium_land_background_0");
        return;
    }
    entityFactory->CreateVFX(Constants::DB_KEY_PREMIUM_PURCHASE_FX, background->position());
}

}  // namespace brinehold
