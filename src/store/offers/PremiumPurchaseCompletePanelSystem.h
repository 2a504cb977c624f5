#pragma once

#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class CameraService;
class CurrencyPanelSystem;
class GUIPanelView;
class GUIService;
class RuntimeCurrencyDataService;
class SpriteAtlasService;
struct PremiumItemShopData;

/// The notice after a purchase for money: what was bought, with the gems that it brought flying to their counter.
class PremiumPurchaseCompletePanelSystem : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    /// Adds the record's gems unless it is a plain item, shows the notice, and calls `onClose` once it is closed.
    void Setup(const Ref<PremiumItemShopData>& premiumItem, Action<> onClose);
    void Close();

    void OnRefresh() override {}
    void OnAppear() override {}
    void OnDisappear() override {}
    void OnTearDown() override {}

private:
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<GUIService> guiService;
    Injected<CurrencyPanelSystem> currencyPanel;
    Injected<CameraService> cameraService;
    Injected<SpriteAtlasService> spriteAtlas;

    Handle<GUIPanelView> panelView;
    Action<> onRewardingComplete;
};

}  // namespace brinehold
