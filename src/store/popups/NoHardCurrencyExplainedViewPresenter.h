#pragma once

#include "platform/inject/Injected.h"
#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"

namespace brinehold {

class ShopItemPanelSystem;

/// Tells the player that they lack gems, and offers the gem shelf of the shop.
class NoHardCurrencyExplainedViewPresenter : public NoCurrencyConfirmationPanelViewPresenter {
public:
    void OnGoToShopButton() override;

private:
    void Awake() override;
    void CloseOwnPanel() override;

    Child<Button> goToShopButton{this, "goToShopButton"};
    Injected<ShopItemPanelSystem> shop;
};

}  // namespace brinehold
