#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"

namespace brinehold {

class GUIService;
class LevelLoaderSystem;
class RuntimePlayerDataService;
class ShopItemPanelSystem;

/// Tells the player that they lack gold, and where to find more: the gold shelf of the shop, the home island, or
/// back out at sea. Every way out first tells the opener that the popup closed.
class NoSoftCurrencyExplainedViewPresenter : public NoCurrencyConfirmationPanelViewPresenter {
public:
    /// Opens the popup for an opener that brings no actions of its own: the game clock stops behind it and the way
    /// back to sea shows.
    static void Show(GUIService& guiService, const std::string& originScreenId, const std::string& originObjectId);

    /// Replaces the actions of the last opener; any of them may be empty.
    void SetData(const std::string& originScreenId, const std::string& originObjectId, bool forceContinueGameTime,
                 bool hideGoToZone, Action<> onCloseCallback, Action<> goToShopCallback, Action<> goToCampCallback,
                 Action<> goToZoneCallback);
    using NoCurrencyConfirmationPanelViewPresenter::SetData;

    void OnGoToShopButton() override;
    void OnGotoCampButton();
    void OnGoToZoneButton();

private:
    void Awake() override;
    void CloseOwnPanel() override;

    Child<Button> goToShopButton{this, "goToShopButton"};
    Child<Button> goToZoneButton{this, "goToZoneButton"};
    Child<Button> goToCampButton{this, "goToCampButton"};
    Injected<ShopItemPanelSystem> shop;
    Injected<LevelLoaderSystem> levelLoader;
    Injected<RuntimePlayerDataService> playerService;

    Action<> closeCallback;
    Action<> shopCallback;
    Action<> campCallback;
    Action<> zoneCallback;
};

}  // namespace brinehold
