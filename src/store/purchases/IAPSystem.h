#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "store/service/StoreTypes.h"

namespace brinehold {

namespace purchasing {
enum class SheetAnswer;
}  // namespace purchasing

class CommandSystem;
class DataProviderSystem;
class GUIService;
class IStoreService;
class MailBoxSystem;
class PremiumPurchaseCompletePanelSystem;
class RuntimePlayerDataService;
class SceneSystem;
class ShopItemPanelSystem;
class TutorialService;
struct PremiumItemShopData;

/// Buys products for money and grants what they hold. A paid purchase is first written into the player's save as a
/// pending reward, then granted once the player is somewhere its kind can be granted; pending rewards survive
/// restarts and are tried again after every level load.
class IAPSystem : public IInitializeSystem, public ITearDownSystem, public IEventListener<std::string> {
public:
    /// The file of the data folder in which the device's store keeps purchases that are paid and not yet granted.
    static constexpr char JournalFileName[] = "store_purchases.json";
    /// How many of the shop's latest transactions the save remembers as granted.
    static constexpr std::size_t RememberedTransactions = 50;

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    bool IsStoreInitialised() const;
    void TryInitialiseStore(Action<> success, Action<> failure);
    void PurchaseItem(const StoreProduct& product);
    StoreProduct StoreProductForBundleID(const std::string& bundleId) const;
    std::vector<StoreProduct> AllStoreProducts() const;
    void Clean();

    void TryRewardPendingPurchases();

private:
    /// Gives the practice store its journal and the table's price list.
    void StockDeskStore();
    void ShowPaymentSheet(const std::string& title, const std::string& price, Action<purchasing::SheetAnswer> answer);
    void InitializeStore();
    void OnStoreInitialized();
    void OnStoreInitializeFailed();
    void OnStorePurchaseComplete(const StoreProduct& product);
    void OnStorePurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason);
    void OnDeferredPurchase(const StoreProduct& product);
    bool PassesPrechecks(const Ref<PremiumItemShopData>& row);
    bool IsPremiumLandRewardAvailable();
    void GrantStarterPack(const Ref<PremiumItemShopData>& row);
    void GrantPremiumLand(const Ref<PremiumItemShopData>& row);
    /// Grants one purchase, calling `takeFromPending` just before it gives anything; false when there is nothing to
    /// grant, so it stays pending.
    bool ProcessPurchase(const std::string& productId, const Action<>& takeFromPending);
    void TriggerCloudSave();

    Injected<GUIService> guiService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
    Injected<TutorialService> tutorialService;
    Injected<SceneSystem> sceneSystem;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<PremiumPurchaseCompletePanelSystem> premiumPurchaseCompletePanelSystem;
    Injected<MailBoxSystem> mailBoxSystem;

    Ref<IStoreService> storeService;
    Action<> storeInitialisedSuccess;
    Action<> storeInitialisedFailure;
};

}  // namespace brinehold
