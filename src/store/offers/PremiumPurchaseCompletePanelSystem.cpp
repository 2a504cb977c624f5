/*
 * Credits the gems of a bought record and then presents the purchase on a panel whose handle is
 * kept between calls. Setup adds the currency first, starts the gem flight, fills in the views and
 * opens the panel; Close shuts it and runs the callback that Setup stored. That callback is a
 * single slot, so a later Setup replaces one that is still waiting.
 */
#include "store/offers/PremiumPurchaseCompletePanelSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/cameras/CameraService.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/gui/GUIViews.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/panel_ids/premium_purchase_complete_panel.h"

namespace brinehold {

void PremiumPurchaseCompletePanelSystem::Initialize() {
    panelView = guiService->GetPanelView(Constants::PANEL_ID_PREMIUM_PURCHASE_COMPLETE);
    if (!panelView) {
        return;
    }
    panelView->AssignController(this);
    panelView->GetView<GUIButtonView>("close")->AddListener(this, [this] { Close(); });
}

void PremiumPurchaseCompletePanelSystem::Setup(const Ref<PremiumItemShopData>& premiumItem, Action<> onClose) {
    // Initialize leaves the handle empty when the panel is not found, so the lookup is repeated
    // here before the views are needed.
    if (!panelView) {
        Initialize();
    }
    onRewardingComplete = std::move(onClose);
    if (!premiumItem) {
        return;
    }
    // Every type but Item counts as gems: such a record with an amount of 500 adds 500 to the
    // balance, while an Item adds none and has the amount's parent node hidden below.
    const bool bringsGems = premiumItem->premiumItemType != PremiumItemType::Item;
    if (bringsGems) {
        runtimeCurrencyDataService->GainHC(premiumItem->amount);
        AnalyticTracker::TrackGainHC("iap", premiumItem->amount, premiumItem->bundleId);
        const Handle<Camera> camera = cameraService->activeCamera();
        // The gems are credited above, so without a camera or a panel just the flight is left out.
        if (camera && panelView) {
            const Vector3 from = camera->ScreenToWorldPoint(
                panelView->GetView(Constants::PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_AMOUNT_ICON)
                    ->GetNode()
                    .Position());
            currencyPanel->AnimateGemsToHUD(from, premiumItem->amount);
        }
    }
    if (!panelView) {
        return;
    }
    panelView->GetView(Constants::PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_NAME)
        ->GetScript<Text>()
        ->SetText(premiumItem->title);
    panelView->GetView(Constants::PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_AMOUNT)
        ->GetScript<Text>()
        ->SetText(ConversionUtils::FormatCost(premiumItem->amount));
    panelView->GetView(Constants::PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_IMAGE)
        ->GetScript<Image>()
        ->SetSprite(spriteAtlas->GetSprite(premiumItem->amountIcon));
    panelView->GetView(Constants::PANEL_CHILD_ID_PREMIUM_PURCHASE_COMPLETE_PANEL_AMOUNT_PARENT)
        ->GetNode()
        .SetActive(bringsGems);
    guiService->OpenPanelView(Constants::PANEL_ID_PREMIUM_PURCHASE_COMPLETE);
}

void PremiumPurchaseCompletePanelSystem::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_PREMIUM_PURCHASE_COMPLETE);
    // The slot is emptied before the callback runs, so a second Close does not run it again, and a
    // Setup made from inside it can store a new one.
    const Action<> then = std::exchange(onRewardingComplete, {});
    Invoke(then);
}

}  // namespace brinehold
