/*
 * Fills the rows that the trade fleet card creates, and handles the buttons on them and on the
 * information page. A delivery fills the slot, collects its reward, sends coins to the HUD,
 * redraws the row and then has the fleet's HUDs shown again. The slot and sprite given to Setup
 * are kept for that redraw.
 */
#include "island_hud/trade/TradeFleetRows.h"

#include <string>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "platform/core/Format.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/panel_ids/trade_fleet_information_panel.h"

namespace brinehold {

REGISTER_SCRIPT(TradeFleetOrderItemViewPresenter);
REGISTER_SCRIPT(TradeFleetPreviewViewPresenter);
REGISTER_SCRIPT(TradeFleetRewardItemViewPresenter);
REGISTER_SCRIPT(TradeFleetInformationPanelViewPresenter);

void TradeFleetOrderItemViewPresenter::Awake() {
    completeOrderItemButton->onClick.Add(this, [this] { OnDeliver(); });
}

void TradeFleetOrderItemViewPresenter::Setup(const Ref<OrderSlot>& slot, const Ref<Sprite>& sprite) {
    orderSlot = slot;
    orderSprite = sprite;
    orderImage->SetSprite(sprite);
    const bool canFill = tradeFleetSystem->CanFillSlot(slot->id);
    // A slot that is loaded counts what went aboard; the goods on the island are no longer its business.
    const bool loaded = slot->rewarded || slot->amount >= slot->target;
    // The button stays until the slot has paid out, even when nothing can be delivered;
    // `canCompleteButtonState` alone shows whether a press would work.
    completeOrderItemButton->GetNode().SetActive(!slot->rewarded);
    completeContainer->SetActive(slot->rewarded);
    canCompleteButtonState->SetActive(canFill);
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Until the slot is loaded, the count adds what the island could still supply: 3 aboard and 4
    // available against a target of 10 reads 7/10.
    const int count = loaded ? slot->amount : slot->amount + tradeFleetSystem->GetSlotOrderAmountAvailable(slot->id);
    orderAmountText->SetText(
        Format("<color={0}>{1}/{2}</color>",
               loaded || canFill ? config->tradeFleetCanFillOrderUIColor : config->tradeFleetCannotFillOrderUIColor,
               count, slot->target));
    rewardAmountText->SetText(std::to_string(slot->rewardAmount()));
}

void TradeFleetOrderItemViewPresenter::OnDeliver() {
    // A refused fill ends here, so no reward is asked for and the row stays as it was.
    if (!orderSlot || !tradeFleetSystem->FillSlot(orderSlot->id)) {
        return;
    }
    const int amount = tradeFleetSystem->RewardSlot(orderSlot->id);
    if (amount > 0) {
        // The label's position is treated as a screen point and converted to world space for the
        // coin animation. Without an active camera it is passed on unconverted.
        Vector3 from = rewardAmountText->GetNode().Position();
        if (const Handle<Camera> camera = cameraService->activeCamera()) {
            from = camera->ScreenToWorldPoint(from);
        }
        currencyPanelSystem->AnimateCoinsToHUD(from, amount);
    }
    // Redraws this row first, so it shows the delivery even if no fleet entity is found below.
    Setup(orderSlot, orderSprite);
    if (const Ref<GameEntity> fleet = tradeFleetSystem->GetTradeFleetEntity()) {
        objectSelectorHUDSystem->ShowIdleHUDForEntity(fleet);
        objectSelectorHUDSystem->ShowSelectedHUDForEntity(fleet, true, false);
    }
}

void TradeFleetPreviewViewPresenter::Setup(const Ref<Sprite>& previewSprite) {
    previewImage->SetSprite(previewSprite);
}

void TradeFleetRewardItemViewPresenter::SetUp(const Ref<Sprite>& rewardSprite, int amount) {
    rewardImage->SetSprite(rewardSprite);
    rewardAmountText->SetText(Format("x{0}", amount));
}

void TradeFleetInformationPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_TRADE_FLEET_INFO); });
}

}  // namespace brinehold
