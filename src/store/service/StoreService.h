#pragma once

#include "framework/services/AbstractService.h"
#include "store/service/IStoreService.h"

namespace brinehold {

/// Sells products for money.
// TODO(store): everything.
class StoreService : public AbstractService, public IStoreService {
public:
    StoreService() : AbstractService("Orvanto.Framework.Services.StoreService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
