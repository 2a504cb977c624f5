#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "store/service/StoreTypes.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class EntityFactory;
class GUIService;
class IAPSystem;
class ObjectSelectorHUDSystem;
class SceneSystem;
class TILED_DataProvider;
struct PremiumItemShopData;

/// Offers the fog-bound spit beside the home island for money. Once it is bought, the fog lifts with a flourish.
class PremiumLandViewPresenter : public PanelPresenter {
public:
    /// `onClose` runs once, when the panel closes.
    void Setup(Action<> onClose = {});
    /// After the land has been unlocked.
    void OnPurchaseCompleted(const std::string& objectId);
    void OnPurchase();
    void OnClose();

    void OnAppear() override { ShowTiles(); }
    void OnRefresh() override { ShowTiles(); }
    void OnDisappear() override {}

private:
    void Awake() override;
    void LoadProduct();
    void ShowTiles();

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> purchaseButton{this, "purchaseButton"};
    Child<Text> purchaseCost{this, "purchaseCost"};
    Child<Text> tilesAmountText{this, "tilesAmountText"};
    Injected<GUIService> guiService;
    Injected<IAPSystem> iapSystem;
    Injected<ObjectSelectorHUDSystem> objectSelector;
    Injected<SceneSystem> sceneSystem;
    Injected<EntityFactory> entityFactory;
    Injected<TILED_DataProvider> maps;

    StoreProduct storeProduct;
    Ref<PremiumItemShopData> premiumItemShopData;
    Action<> onRewardingComplete;
};

}  // namespace brinehold
