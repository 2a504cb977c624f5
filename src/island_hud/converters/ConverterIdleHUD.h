#pragma once

#include <string>

#include "island_hud/orders/TimedOrderListHUD.h"

namespace brinehold {

class ConverterHudPresenterHelper;
class DataProviderSystem;

/// The badge over a converter. Once its goods are made it shows what they are.
class ConverterIdleHUD : public TimedOrderListHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

private:
    Child<Image> resourceImage{this, "resourceImage"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<ConverterHudPresenterHelper> converterHudPresenterHelper;

    std::string resourceObjectId;
};

}  // namespace brinehold
