#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/IService.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "store/journal/PurchaseInfo.h"
#include "store/service/StoreTypes.h"

namespace brinehold {

/// What a game may ask of the journal of purchases that are paid and not yet handled.
class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    /// Calls back with whether the store is ready, at once when that is known.
    virtual void EnsureStoreInitialization(Action<bool> onInitialization) = 0;
    virtual Task<bool> WaitForStoreInitialization() = 0;
    virtual bool HasUnhandledPurchaseItem() const = 0;
    virtual std::optional<std::vector<PurchaseInfo>> GetPurchaseItemList() const = 0;
    /// The store's current product for each entry, in journal order; entries that the store lacks are left out.
    virtual std::optional<std::vector<StoreProduct>> GetStoreItemList() const = 0;
    virtual void CommitAll() = 0;
    virtual bool Commit(const StoreProduct& storeProduct) = 0;
    /// Removes the oldest entry of that product; false when there is none.
    virtual bool Commit(const std::string& storeProductId) = 0;
};

class IPurchaseHandlerService : public IPurchaseHandler, public virtual IService {};

}  // namespace brinehold
