#pragma once

#include "entities/components/BuildingComponents.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CameraService;
class CurrencyPanelSystem;
class DataProviderSystem;
class GUIService;
class Image;
class ObjectSelectorHUDSystem;
class Text;
class TradeFleetSystem;
struct Sprite;

/// One slot of the trade fleet's order: what it wants, how much of it the island has, what it pays, and the button
/// that delivers it.
class TradeFleetOrderItemViewPresenter : public Script {
public:
    using OrderSlot = TradeFleetComponent::OrderSlot;

    void Setup(const Ref<OrderSlot>& slot, const Ref<Sprite>& sprite);
    void OnDeliver();

private:
    void Awake() override;

    Child<Text> rewardAmountText{this, "rewardAmountText"};
    Child<Button> completeOrderItemButton{this, "completeOrderItemButton"};
    Child<Image> orderImage{this, "orderImage"};
    Child<Node> canCompleteButtonState{this, "canCompleteButtonState"};
    Child<Text> orderAmountText{this, "orderAmountText"};
    Child<Node> completeContainer{this, "completeContainer"};
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<CurrencyPanelSystem> currencyPanelSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TradeFleetSystem> tradeFleetSystem;
    Injected<CameraService> cameraService;

    Ref<OrderSlot> orderSlot;
    Ref<Sprite> orderSprite;
};

/// One slot's icon while the fleet is away, so that the player can prepare.
class TradeFleetPreviewViewPresenter : public Script {
public:
    void Setup(const Ref<Sprite>& previewSprite);

private:
    Child<Image> previewImage{this, "previewImage"};
};

/// One thing in the crate that the fleet leaves when its order is done.
class TradeFleetRewardItemViewPresenter : public Script {
public:
    void SetUp(const Ref<Sprite>& rewardSprite, int amount);

private:
    Child<Text> rewardAmountText{this, "rewardAmountText"};
    Child<Image> rewardImage{this, "rewardImage"};
};

/// The close button of the trade fleet's information page.
class TradeFleetInformationPanelViewPresenter : public Script {
private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
