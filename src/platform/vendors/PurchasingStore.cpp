#include "platform/vendors/PurchasingStore.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/device/Files.h"
#include "platform/json/JsonValue.h"

namespace brinehold::purchasing {

namespace {

/// The journal's entry that holds the number of the next order rather than an open purchase.
constexpr char NextOrderKey[] = "nextOrder";

/// A receipt as the package hands it over: the store, the order and the store's signed purchase record.
std::string MakeReceipt(const std::string& storeId, const std::string& orderId, const std::string& token) {
    const JsonValue record = JsonValue::Object(
        {{"orderId", orderId}, {"productId", storeId}, {"purchaseToken", token}, {"purchaseState", 0}});
    const std::string json = record.Dump();
    // The desk store signs nothing; its signature only says where the purchase came from.
    const JsonValue payload = JsonValue::Object({{"json", json}, {"signature", "desk:" + orderId}});
    return JsonValue::Object({{"Store", "GooglePlay"}, {"TransactionID", token}, {"Payload", payload.Dump()}}).Dump();
}

JsonValue ToJson(const Product& product) {
    return JsonValue::Object(
        {{"id", product.definition.id}, {"receipt", product.receipt}, {"transactionID", product.transactionID}});
}

}  // namespace

Store& Store::Instance() {
    // One device per running application, so a restart in a test starts from what the journal kept.
    return Slot<Store>();
}

void Store::SetJournalFile(std::optional<std::filesystem::path> file) {
    journal = std::move(file);
    open.clear();
    LoadJournal();
}

void Store::List(const std::string& storeSpecificId, Listing listing) {
    listings[storeSpecificId] = std::move(listing);
}

void Store::Reset() {
    Shutdown();
    listings.clear();
    open.clear();
    journal.reset();
    deferredListener = {};
    deferredOwner = nullptr;
    sheet = {};
    nextAnswer = SheetAnswer::Pay;
    available = true;
    stopsAfterPayment = false;
    confirmed = 0;
    nextTransaction = 1;
}

void Store::Shutdown() {
    listener = nullptr;
    controller = nullptr;
    products.clear();
    deferred.reset();
}

void Store::Detach(const IStoreListener* owner) {
    if (deferredOwner == owner) {
        deferredOwner = nullptr;
        deferredListener = {};
    }
    if (listener == owner) {
        Shutdown();
    }
}

void Store::Initialize(IStoreListener* storeListener, const ConfigurationBuilder& builder) {
    listener = storeListener;
    if (listener == nullptr) {
        return;
    }
    if (!available) {
        listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    products.clear();
    for (const ConfigurationBuilder::Entry& entry : builder.products) {
        const auto google = entry.storeIds.find("GooglePlay");
        Product product;
        product.definition.id = entry.id;
        product.definition.storeSpecificId = google != entry.storeIds.end() ? google->second : entry.id;
        product.definition.type = entry.type;
        const auto listing = listings.find(product.definition.storeSpecificId);
        if (listing != listings.end()) {
            product.metadata = listing->second.metadata;
            product.availableToPurchase = listing->second.available;
        }
        products.push_back(product);
    }
    if (products.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    controller = std::make_shared<Controller>(*this);
    listener->OnInitialized(controller);
    // Paid purchases that were never confirmed come again, so the game can still grant them.
    const std::map<std::string, Product> stillOpen = open;
    for (const auto& [transaction, saved] : stillOpen) {
        std::optional<Product> product = Find(saved.definition.id);
        if (listener == nullptr || !product) {
            continue;
        }
        product->receipt = saved.receipt;
        product->transactionID = saved.transactionID;
        Deliver(*product);
    }
}

std::optional<Product> Store::Find(const std::string& productId) const {
    for (const Product& product : products) {
        if (product.definition.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

void Store::InitiatePurchase(const std::string& productId) {
    if (listener == nullptr) {
        return;
    }
    std::optional<Product> product = Find(productId);
    if (!product) {
        Product unknown;
        unknown.definition.id = productId;
        listener->OnPurchaseFailed(unknown, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (!product->availableToPurchase) {
        listener->OnPurchaseFailed(*product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (deferred) {
        listener->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (sheet) {
        const std::string id = product->definition.id;
        sheet(*product, [this, id](SheetAnswer answer) {
            if (const std::optional<Product> asked = Find(id); asked && listener != nullptr) {
                Settle(*asked, answer);
            }
        });
        return;
    }
    const SheetAnswer answer = nextAnswer;
    nextAnswer = SheetAnswer::Pay;
    Settle(*product, answer);
}

void Store::Settle(Product product, SheetAnswer answer) {
    switch (answer) {
        case SheetAnswer::Cancel:
            listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            return;
        case SheetAnswer::Decline:
            listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            return;
        case SheetAnswer::Defer:
            deferred = product;
            Invoke(deferredListener, product);
            return;
        case SheetAnswer::Pay:
            break;
    }
    const std::string order = "DESK." + std::to_string(nextTransaction++);
    product.transactionID = order;
    product.receipt = MakeReceipt(product.definition.storeSpecificId, order, "token-" + order);
    // The purchase counts as paid from here on: it is written down before anyone is told.
    open[order] = product;
    SaveJournal();
    if (stopsAfterPayment) {
        return;
    }
    Deliver(product);
}

void Store::SettleDeferred(bool paid) {
    if (!deferred) {
        return;
    }
    const Product product = *deferred;
    deferred.reset();
    if (paid) {
        SetNextAnswer(SheetAnswer::Pay);
        InitiatePurchase(product.definition.id);
    } else if (listener != nullptr) {
        listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
    }
}

void Store::Deliver(const Product& product) {
    if (listener->ProcessPurchase(product) == ProcessingResult::Complete) {
        Confirm(product);
    }
}

void Store::Confirm(const Product& product) {
    // Confirming by product id closes the oldest open purchase of it, as a confirmation names no order.
    for (auto entry = open.begin(); entry != open.end(); ++entry) {
        if (entry->second.definition.id == product.definition.id) {
            open.erase(entry);
            ++confirmed;
            SaveJournal();
            return;
        }
    }
}

void Store::LoadJournal() {
    if (!journal) {
        return;
    }
    const std::optional<std::string> text = Files::ReadIfExists(*journal);
    if (!text) {
        return;
    }
    const std::optional<JsonValue> saved = JsonValue::TryParse(*text);
    if (!saved || !saved->IsArray()) {
        // A damaged journal is kept aside rather than overwritten, so no paid purchase is lost for good.
        Files::Copy(*journal, journal->string() + ".damaged");
        return;
    }
    for (const JsonValue& item : saved->Items()) {
        if (item.IsObject() && item.Get(NextOrderKey).IsInteger()) {
            nextTransaction = std::max(nextTransaction, item.Get(NextOrderKey).AsInt());
            continue;
        }
        if (!item.IsObject() || !item.Get("id").IsString() || !item.Get("transactionID").IsString()) {
            continue;
        }
        Product product;
        product.definition.id = item.Get("id").AsString();
        product.transactionID = item.Get("transactionID").AsString();
        product.receipt = item.Get("receipt").IsString() ? item.Get("receipt").AsString() : "";
        open[product.transactionID] = product;
        const std::string& order = product.transactionID;
        if (order.rfind("DESK.", 0) == 0 && order.size() > 5 && order.size() < 12 &&
            order.find_first_not_of("0123456789", 5) == std::string::npos) {
            nextTransaction = std::max(nextTransaction, std::stoi(order.substr(5)) + 1);
        }
    }
}

void Store::SaveJournal() const {
    if (!journal) {
        return;
    }
    JsonValue all = JsonValue::Array();
    for (const auto& [transaction, product] : open) {
        all.Add(ToJson(product));
    }
    // Order numbers are never given twice, as a real store's are not, so the next one is kept with the open ones.
    all.Add(JsonValue::Object({{NextOrderKey, nextTransaction}}));
    Files::Write(*journal, all.Dump());
}

std::optional<Product> Controller::WithId(const std::string& id) const {
    return store.Find(id);
}

std::optional<Product> Controller::WithStoreSpecificId(const std::string& id) const {
    for (const Product& product : store.products) {
        if (product.definition.storeSpecificId == id) {
            return product;
        }
    }
    return std::nullopt;
}

}  // namespace brinehold::purchasing
