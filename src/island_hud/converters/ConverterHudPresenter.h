#pragma once

#include <string>

#include "island_hud/orders/OrderListExpandHUD.h"

namespace brinehold {

class ConverterHudPresenterHelper;
struct GridObjectData;

/// The card of a selected converter: its level, what it makes and how many, what it wants, and the cost buttons in a
/// row at the bottom.
class ConverterHudPresenter : public OrderListExpandHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void InfoButtonHandler() override;

    /// The resource's description, with the amount made put in for its marker.
    std::string GetDescription(const GridObjectData& resourceGridObjectData) const;

protected:
    void Awake() override;
    void HandleOrderState(const Ref<OrderListData>& orderListData) override;

private:
    Child<Text> currentLevelText{this, "currentLevelText"};
    Child<Text> lootAmountText{this, "lootAmountText"};
    Child<Image> lootIconImage{this, "lootIconImage"};
    Injected<ConverterHudPresenterHelper> converterHudPresenterHelper;

    std::string resourceObjectId;
    int resourceAmount = 0;
};

}  // namespace brinehold
