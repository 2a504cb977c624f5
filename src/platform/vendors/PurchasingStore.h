#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The device's shop, as the in-app purchasing package shows it to a game. This one is played on the desk: it keeps a
/// price list, pretends to take payment, and holds every paid purchase open until the game confirms it, handing open
/// ones back at the next start. No money is ever charged; its payment sheet says so.
namespace purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Other };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
    Other,
};

enum class ProcessingResult { Complete, Pending };

/// What the player does on the payment sheet of the next purchase.
enum class SheetAnswer { Pay, Cancel, Decline, Defer };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool enabled = true;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    /// The unified receipt of an open or confirmed purchase, empty otherwise.
    std::string receipt;
    std::string transactionID;

    bool HasReceipt() const { return !receipt.empty(); }
};

/// The product ids that a game declares, with their id in each platform store.
struct ConfigurationBuilder {
    struct Entry {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::map<std::string, std::string> storeIds;
    };

    void AddProduct(const std::string& id, ProductType type, std::map<std::string, std::string> storeIds) {
        products.push_back({id, type, std::move(storeIds)});
    }

    std::vector<Entry> products;
};

class Controller;

/// Told what the store makes of the game's requests. Every notice arrives on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<Controller> controller) = 0;
};

/// The price and texts with which the store offers one product, by its store-specific id.
struct Listing {
    ProductMetadata metadata;
    bool available = true;
};

/// The store itself. There is one for each running application; its open purchases live in a file of the data folder.
class Store : public virtual LifetimeOwner {
public:
    static Store& Instance();

    /// Where open purchases are kept. Without one they live in memory only.
    void SetJournalFile(std::optional<std::filesystem::path> file);
    bool HasJournalFile() const { return journal.has_value(); }
    void List(const std::string& storeSpecificId, Listing listing);
    /// Forgets everything but the journal file's contents, as a fresh device would.
    void Reset();
    void SetNextAnswer(SheetAnswer answer) { nextAnswer = answer; }
    void SetAvailable(bool value) { available = value; }
    /// The next payments are written down and then go no further, as when the device stops at that moment.
    void SetStopsAfterPayment(bool value) { stopsAfterPayment = value; }
    /// What the device shows for a payment: it is told the product and answers once. Without one, the answer set
    /// with `SetNextAnswer` is given at once.
    using Sheet = Action<const Product&, Action<SheetAnswer>>;
    void SetSheet(Sheet value) { sheet = std::move(value); }
    /// Ends a deferred payment: paid or refused.
    void SettleDeferred(bool paid);
    /// Called back for a deferred payment with the product, once registered.
    void SetDeferredListener(const IStoreListener* owner, Action<const Product&> listener) {
        deferredOwner = owner;
        deferredListener = std::move(listener);
    }
    /// Forgets the listener and the controller, as a closing application does; open purchases stay.
    void Shutdown();
    /// Shuts down when `owner` is the listener, and drops its deferred-payment listener.
    void Detach(const IStoreListener* owner);

    void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder);

    /// The purchases paid and not yet confirmed, by transaction id.
    const std::map<std::string, Product>& OpenPurchases() const { return open; }
    int ConfirmedCount() const { return confirmed; }

private:
    friend class Controller;

    void InitiatePurchase(const std::string& productId);
    void Settle(Product product, SheetAnswer answer);
    void Confirm(const Product& product);
    void Deliver(const Product& product);
    std::optional<Product> Find(const std::string& productId) const;
    void LoadJournal();
    void SaveJournal() const;

    IStoreListener* listener = nullptr;
    std::shared_ptr<Controller> controller;
    std::vector<Product> products;
    std::map<std::string, Listing> listings;
    std::map<std::string, Product> open;
    std::optional<Product> deferred;
    std::optional<std::filesystem::path> journal;
    Action<const Product&> deferredListener;
    Sheet sheet;
    const IStoreListener* deferredOwner = nullptr;
    SheetAnswer nextAnswer = SheetAnswer::Pay;
    bool available = true;
    bool stopsAfterPayment = false;
    int confirmed = 0;
    int nextTransaction = 1;
};

/// The game's handle on an initialised store.
class Controller {
public:
    explicit Controller(Store& store) : store(store) {}

    std::vector<Product> All() const { return store.products; }
    std::optional<Product> WithId(const std::string& id) const;
    std::optional<Product> WithStoreSpecificId(const std::string& id) const;
    void InitiatePurchase(const std::string& productId) { store.InitiatePurchase(productId); }
    void ConfirmPendingPurchase(const Product& product) { store.Confirm(product); }

private:
    Store& store;
};

}  // namespace purchasing
}  // namespace brinehold
