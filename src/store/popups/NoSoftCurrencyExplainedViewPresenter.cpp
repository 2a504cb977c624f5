/*
 * Shows the out-of-gold popup and turns its three buttons into ways out: the shop, the camp level
 * or the player's current zone. Show opens the panel without callbacks, while an opener with
 * follow-up steps of its own calls SetData directly. Each button handler reports the click, closes
 * the popup through CloseOwnPanel, which runs the close callback, and lastly runs the callback of
 * its own button. The callbacks stay in members until the next SetData, so a handler copies what
 * it needs before it closes.
 */
#include "store/popups/NoSoftCurrencyExplainedViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/out_of_gold_panel.h"

namespace brinehold {

REGISTER_SCRIPT(NoSoftCurrencyExplainedViewPresenter);

void NoSoftCurrencyExplainedViewPresenter::Awake() {
    NoCurrencyConfirmationPanelViewPresenter::Awake();
    goToShopButton->onClick.Add(this, [this] { OnGoToShopButton(); });
    goToCampButton->onClick.Add(this, [this] { OnGotoCampButton(); });
    goToZoneButton->onClick.Add(this, [this] { OnGoToZoneButton(); });
}

void NoSoftCurrencyExplainedViewPresenter::Show(GUIService& guiService, const std::string& originScreenId,
                                                const std::string& originObjectId) {
    if (const auto popup =
            guiService.OpenPanelView<NoSoftCurrencyExplainedViewPresenter>(Constants::PANEL_ID_OUT_OF_GOLD)) {
        popup->SetData(originScreenId, originObjectId, /*forceContinueGameTime=*/false, /*hideGoToZone=*/false, {}, {},
                       {}, {});
    }
}

void NoSoftCurrencyExplainedViewPresenter::SetData(const std::string& originScreenId, const std::string& originObjectId,
                                                   bool forceContinueGameTime, bool hideGoToZone,
                                                   Action<> onCloseCallback, Action<> goToShopCallback,
                                                   Action<> goToCampCallback, Action<> goToZoneCallback) {
    closeCallback = std::move(onCloseCallback);
    shopCallback = std::move(goToShopCallback);
    campCallback = std::move(goToCampCallback);
    zoneCallback = std::move(goToZoneCallback);
    // Set on each call in both directions, so a zone button hidden for one opener comes back for
    // the next.
    goToZoneButton->GetNode().SetActive(!hideGoToZone);
    Setup(originScreenId, originObjectId, forceContinueGameTime);
}

void NoSoftCurrencyExplainedViewPresenter::OnGoToShopButton() {
    AnalyticTracker::SendUiEvent(TRACK_UI_BUTTON_CONFIRMATION, TRACK_UI_CONFIRMATION_PANEL);
    // The close callback may open this popup again and replace these members through SetData, so
    // the copies keep the values that belong to this click.
    const std::string screen = originScreen;
    const std::string object = originObject;
    const Action<> then = shopCallback;
    CloseOwnPanel();
    shop->ShowSCPanel(screen, object);
    Invoke(then);
}

void NoSoftCurrencyExplainedViewPresenter::OnGotoCampButton() {
    AnalyticTracker::SendUiEvent(TRACK_UI_BUTTON_CONFIRMATION, TRACK_UI_CONFIRMATION_PANEL);
    const Action<> then = campCallback;
    levelLoader->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true);
    CloseOwnPanel();
    Invoke(then);
}

void NoSoftCurrencyExplainedViewPresenter::OnGoToZoneButton() {
    AnalyticTracker::SendUiEvent(TRACK_UI_BUTTON_CONFIRMATION, TRACK_UI_CONFIRMATION_PANEL);
    const Action<> then = zoneCallback;
    // The zone is read at the click, not when the popup opened, so the load goes to the level the
    // player data holds now.
    levelLoader->LoadLevelWithLoadingScreen(playerService->GetRuntimePlayerData()->currentZoneLevelId, true);
    CloseOwnPanel();
    Invoke(then);
}

void NoSoftCurrencyExplainedViewPresenter::CloseOwnPanel() {
    guiService->ClosePanelView(Constants::PANEL_ID_OUT_OF_GOLD, false);
    Invoke(closeCallback);
}

}  // namespace brinehold
