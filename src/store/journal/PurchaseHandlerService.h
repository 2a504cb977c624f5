#pragma once

#include <optional>

#include "framework/services/AbstractService.h"
#include "store/journal/IPurchaseHandlerService.h"

namespace brinehold {

class IPersistencyService;
class IStoreService;

/// Keeps a journal of completed store purchases that the game has not yet handled, in the device's persistence, so
/// that a purchase survives a restart until the game commits it. The game keeps its own record of unhandled purchases
/// in the player's save, so nothing in it makes one of these; a game that wants the journal registers it.
class PurchaseHandlerService : public AbstractService, public IPurchaseHandlerService {
public:
    static constexpr char PersistencyKey[] = "PurchaseHandlerPersistencyKey";

    PurchaseHandlerService() : AbstractService("Orvanto.Framework.Services.PurchaseHandlerService") {}

    void Awake() override;
    void Start() override {}
    void Destroy() override { unhandledPurchaseItems = {}; }

    void EnsureStoreInitialization(Action<bool> onInitialization) override;
    Task<bool> WaitForStoreInitialization() override;
    bool HasUnhandledPurchaseItem() const override;
    std::optional<std::vector<PurchaseInfo>> GetPurchaseItemList() const override;
    std::optional<std::vector<StoreProduct>> GetStoreItemList() const override;
    void CommitAll() override;
    bool Commit(const StoreProduct& storeProduct) override;
    bool Commit(const std::string& storeProductId) override;

private:
    void OnPurchaseCompleted(const StoreProduct& product);
    void OnStoreReady(bool result);
    void Load();
    void Save();

    ServiceDependency<IStoreService> storeService{this};
    ServiceDependency<IPersistencyService> persistencyService{this};
    PurchaseDataRoot unhandledPurchaseItems;
    std::optional<TaskCompletionSource<bool>> storeInitializationCompleter;
    std::optional<bool> storeInitializationResult;
};

}  // namespace brinehold
