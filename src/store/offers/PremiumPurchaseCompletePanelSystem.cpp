#include "store/offers/PremiumPurchaseCompletePanelSystem.h"

#include "analytics/AnalyticTracker.h"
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

namespace brinehold {

namespace {

constexpr char Panel[] = "premium_purchase_complete_panel";
constexpr char NameView[] = "premium_purchase_complete_panel_name";
constexpr char AmountView[] = "premium_purchase_complete_panel_amount";
constexpr char AmountIconView[] = "premium_purchase_complete_panel_amount_icon";
constexpr char ImageView[] = "premium_purchase_complete_panel_image";
constexpr char AmountParentView[] = "premium_purchase_complete_panel_amount_parent";

}  // namespace

void PremiumPurchaseCompletePanelSystem::Initialize() {
    panelView = guiService->GetPanelView(Panel);
    if (!panelView) {
        return;
    }
    panelView->AssignController(this);
    panelView->GetView<GUIButtonView>("close")->AddListener(this, [this] { Close(); });
}

void PremiumPurchaseCompletePanelSystem::Setup(const Ref<PremiumItemShopData>& premiumItem, Action<> onClose) {
    if (!panelView) {
        Initialize();
    }
    onRewardingComplete = std::move(onClose);
    if (!premiumItem) {
        return;
    }
    const bool bringsGems = premiumItem->premiumItemType != PremiumItemType::Item;
    if (bringsGems) {
        runtimeCurrencyDataService->GainHC(premiumItem->amount);
        AnalyticTracker::TrackGainHC("iap", premiumItem->amount, premiumItem->bundleId);
        const Handle<Camera> camera = cameraService->activeCamera();
        if (camera && panelView) {
            const Vector3 from = camera->ScreenToWorldPoint(panelView->GetView(AmountIconView)->GetNode().Position());
            currencyPanel->AnimateGemsToHUD(from, premiumItem->amount);
        }
    }
    if (!panelView) {
        return;
    }
    panelView->GetView(NameView)->GetScript<Text>()->SetText(premiumItem->title);
    panelView->GetView(AmountView)->GetScript<Text>()->SetText(ConversionUtils::FormatCost(premiumItem->amount));
    panelView->GetView(ImageView)->GetScript<Image>()->SetSprite(spriteAtlas->GetSprite(premiumItem->amountIcon));
    panelView->GetView(AmountParentView)->GetNode().SetActive(bringsGems);
    guiService->OpenPanelView(Panel);
}

void PremiumPurchaseCompletePanelSystem::Close() {
    guiService->ClosePanelView(Panel);
    const Action<> then = std::exchange(onRewardingComplete, {});
    Invoke(then);
}

}  // namespace brinehold
