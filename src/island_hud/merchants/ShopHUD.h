/*
 * Declares the merchant HUD for the tile id TILE_SHOP_ID, which differs from other merchants only
 * in its overrides of the MerchantHUD hooks. They share one piece of state, the cached grid data
 * of the placed object.
 */
#pragma once

#include "app/base/constants/WorldIds.h"
#include "island_hud/merchants/MerchantHUD.h"

namespace brinehold {

class CurrencyPanelSystem;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class Text;
class TutorialService;
struct GridObjectData;

/// The market stall: it buys whatever has a gold price.
class ShopHUD : public MerchantHUD {
protected:
    void UpdateHUDContainers() override;
    void OnButton() override;
    void CleanUpLocal() override;
    std::string GetMerchantTileId() const override { return Constants::TILE_SHOP_ID; }
    bool IsInteractableObject() const override;

private:
    void ForgetSoldEquipment(const GameEntity& sold);

    Child<Text> softCurrencyPrice{this, "softCurrencyPrice"};
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<CurrencyPanelSystem> currencyPanelSystem;
    Injected<TutorialService> tutorialService;

    // Belongs to the object now placed; null before the first lookup and after CleanUpLocal.
    Ref<GridObjectData> gridObjectData;
};

}  // namespace brinehold
