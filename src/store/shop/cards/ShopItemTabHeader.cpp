/*
 * Shows one shop tab and reports a click on it to whoever set it up. Setup stores the tab and the
 * callback, and SetIsSelected switches between the two looks. A click selects this header first
 * and then invokes the callback with its tab; clearing the formerly selected header is left to the
 * caller.
 */
#include "store/shop/cards/ShopItemTabHeader.h"

#include "data/records/shop/ItemShopTabData.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/widgets/AnalyticsViews.h"

namespace brinehold {

REGISTER_SCRIPT(ShopItemTabHeader);

namespace {

/// The chosen tab's own backing hides, and the light one under it shows: a darkened backing looked muddy.
constexpr Color Unselected{1, 1, 1, 0};

}  // namespace

void ShopItemTabHeader::Awake() {
    button->onClick.Add(this, [this] { OnClick(); });
}

void ShopItemTabHeader::Setup(const Ref<ItemShopTabData>& tab, Action<const Ref<ItemShopTabData>&> onClick,
                              bool selected) {
    itemShopTabData = tab;
    action = std::move(onClick);
    SetIsSelected(selected);
    if (const Handle<AnalyticsButtonView> analytics = button->GetNode().GetScript<AnalyticsButtonView>()) {
        analytics->SetButtonName(tab->tabId);
    }
    tabBacking->SetSpriteNamed(tab->tabBacking);
    icon->SetSpriteNamed(tab->icon);
}

void ShopItemTabHeader::SetIsSelected(bool value) {
    isSelected = value;
    // The button is hidden while the tab is selected, so the tab on show cannot be clicked again.
    button->GetNode().SetActive(!value);
    tabBacking->color = value ? Color::White : Unselected;
}

const std::string& ShopItemTabHeader::TabId() const {
    // The method returns a reference, so the empty id used before Setup has to outlive the call.
    static const std::string none;
    return itemShopTabData ? itemShopTabData->tabId : none;
}

void ShopItemTabHeader::OnClick() {
    // Clicks are dropped during a tutorial, which leaves the selection as it was.
    if (tutorialService->IsTutorialActive() || !itemShopTabData) {
        return;
    }
    SetIsSelected(true);
    Invoke(action, itemShopTabData);
}

}  // namespace brinehold
