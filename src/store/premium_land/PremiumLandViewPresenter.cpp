#include "store/premium_land/PremiumLandViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/Constants.h"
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

namespace brinehold {

REGISTER_SCRIPT(PremiumLandViewPresenter);

namespace {

constexpr char Panel[] = "premium_land_panel";
constexpr char Overlay[] = "premium_purchase_overlay";
constexpr char LoadingPanel[] = "loading";
constexpr char UnlockEffect[] = "PremiumLand_unlock_fx";
constexpr char Background[] = "premium_land_background_0";

}  // namespace

void PremiumLandViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnClose(); });
    purchaseButton->onClick.Add(this, [this] { OnPurchase(); });
}

void PremiumLandViewPresenter::Setup(Action<> onClose) {
    onRewardingComplete = std::move(onClose);
    purchaseCost->SetText("");
    purchaseButton->SetInteractable(false);
    premiumItemShopData = Injected<DataProviderSystem>()->GetPremiumItemShopDataByObjectId(PremiumLandObjectId);
    if (!premiumItemShopData) {
        ErrorReporting::RecordException("Premium item shop data could not be found.",
                                        "Premium item data with id premiumland could not be found in the database.");
        return;
    }
    if (iapSystem->IsStoreInitialised()) {
        LoadProduct();
        return;
    }
    iapSystem->TryInitialiseStore([this] { LoadProduct(); }, {});
}

void PremiumLandViewPresenter::LoadProduct() {
    storeProduct = iapSystem->StoreProductForBundleID(premiumItemShopData->bundleId);
    purchaseCost->SetText(storeProduct.LocalizedPriceString);
    purchaseButton->SetInteractable(true);
}

void PremiumLandViewPresenter::ShowTiles() {
    tilesAmountText->SetText(ToText(maps->AvailableTiles(PremiumLandLevel)));
}

void PremiumLandViewPresenter::OnPurchase() {
    const std::string& productId = storeProduct.StoreProductDefinition.ProductId;
    AnalyticTracker::TrackStoreFunnel("PremiumLand", "itemClicked", productId, "premium_land_panel", "", "");
    guiService->OpenPanelView(LoadingPanel);
    iapSystem->PurchaseItem(storeProduct);
}

void PremiumLandViewPresenter::OnClose() {
    guiService->ClosePanelView(Panel);
    objectSelector->ResetHUDForAllEntities(/*includeTouched=*/true);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    GameTimeSystem::Resume();
    const Action<> then = std::exchange(onRewardingComplete, {});
    Invoke(then);
}

void PremiumLandViewPresenter::OnPurchaseCompleted(const std::string& /*objectId*/) {
    guiService->ClosePanelView(Panel);
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
    if (const auto overlay = guiService->OpenPanelView<PremiumPurchaseOverlayViewPresenter>(Overlay)) {
        overlay->Setup(/*showMailbox=*/false);
    }
    const Ref<GameEntity> background = sceneSystem->GetEntityWithObjectId(Background);
    if (!background) {
        ErrorReporting::RecordException("NullReferenceException",
                                        "NULL entity for Premium land UI VFX position: premium_land_background_0");
        return;
    }
    entityFactory->CreateVFX(UnlockEffect, background->position());
}

}  // namespace brinehold
