#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "store/service/StoreTypes.h"
#include "store/shop/cards/IShopItemTab.h"

namespace brinehold {

class CloudSystem;
class GUIService;
class IAPSystem;
class ShopItemPanelSystem;
class TutorialService;
struct LevelDetailsData;
struct PremiumItemShopData;

/// An offer for real money on a shop shelf, such as a chest of gems. Before paying it makes sure that this device
/// owns the cloud save, so that what is bought cannot be lost to a save from another device.
class PremiumShopItemTab : public Script,
                           public IShopItemTab,
                           public IEventListener<>,
                           public IEventListener<std::string> {
public:
    void Setup(const Ref<PremiumItemShopData>& record);
    void PurchaseItem();
    /// Starts the store's purchase.
    void Purchase();
    bool CanSpawnRewardedItem(const std::string& objectId, const Ref<LevelDetailsData>& levelDetails = {});
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& payload) override;

    int SlotIndex() const override;
    Node& ShopItemTabSceneObject() const override { return GetNode(); }

private:
    void Awake() override;
    void OnDestroy() override;

    Child<Text> displayName{this, "displayName"};
    Child<Text> description{this, "description"};
    Child<Image> icon{this, "icon"};
    Child<Text> amount{this, "amount"};
    Child<Image> amountIcon{this, "amountIcon"};
    Child<Text> cost{this, "cost"};
    Child<Button> buyButton{this, "buyButton"};

    Injected<IAPSystem> iapSystem;
    Injected<ShopItemPanelSystem> shopPanel;
    Injected<GUIService> guiService;
    Injected<CloudSystem> cloudSystem;
    Injected<TutorialService> tutorialService;

    Ref<PremiumItemShopData> premiumItemShopData;
    StoreProduct storeProduct;
    /// A purchase waits for the answer on who owns the cloud save.
    bool purchased = false;
};

}  // namespace brinehold
