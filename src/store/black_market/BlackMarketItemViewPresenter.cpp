/*
 * Fills the card of one black market item and hands a press on its button to the action given by
 * its owner. `Setup` draws what both looks share, then either stops at the locked look or goes on
 * to stock, price and button. `Refresh` runs the same `Setup` with the present reputation and the
 * stored action, so a card can be drawn many times in its life.
 */
#include "store/black_market/BlackMarketItemViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/ConversionUtils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island_hud/chests/LockedObjectPanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/locked_object_panel.h"
#include "ui/widgets/PriceFill.h"

namespace brinehold {

REGISTER_SCRIPT(BlackMarketItemViewPresenter);

void BlackMarketItemViewPresenter::Setup(const Ref<BlackMarketItem>& shown, int reputation, BuyAction onBuy) {
    item = shown;
    buyAction = std::move(onBuy);
    displayName->SetText(Localization::Translate("GridObjects/" + item->objectId));
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(item->objectId);
    // The item's own image comes first, then the icon of its grid object, and last the object id
    // itself as a sprite name.
    icon->SetSpriteNamed(!item->image.empty() ? item->image : object ? object->icon : item->objectId);
    icon->SetNativeSize();
    // The card may be set up again, and handlers would pile up: after two refreshes one press
    // would open the contents three times.
    infoButton->onClick.Clear();
    if (item->infoRequired) {
        infoButton->onClick.Add(this, [this] { ShowContents(); });
    }
    infoButton->GetNode().SetActive(item->infoRequired);
    infoIcon->SetActive(item->infoRequired);
    uncommonRarityFrame->SetActive(item->rarity == RarityType::Uncommon);
    rareRarityFrame->SetActive(item->rarity == RarityType::Rare);

    // The limit itself is enough: with 50 required, 49 stays locked and 50 unlocks.
    if (reputation < item->requiredReputation) {
        requiredReputation->SetText(ToText(item->requiredReputation));
        unlockedState->SetActive(false);
        lockedBacking->SetActive(true);
        lockedState->SetActive(true);
        return;
    }
    buyButton->onClick.Clear();
    const std::string text = Localization::Translate("GridObjectsDescription/" + item->objectId);
    description->SetText(object ? GameUtils::UpdateGridObjectDescriptionText(object, text) : text);
    // An amount of 3 shows "x3", 0 shows `soldOut` without a button, and -1, which is stock
    // without a limit, shows neither but can be bought.
    amountText->SetActive(item->amountLeft >= 1);
    amountText->SetText(Format("x{0}", item->amountLeft));
    soldOut->SetActive(item->amountLeft == 0);
    if (item->amountLeft != 0) {
        // The buyer gets a handle, so it can tell whether the card still exists after the
        // purchase.
        const Handle<BlackMarketItemViewPresenter> self = this;
        buyButton->onClick.Add(this, [this, self] { Invoke(buyAction, item, self); });
        buyButton->GetNode().SetActive(true);
        freeContainer->SetActive(item->cost < 1);
        scIcon->SetActive(item->currencyType == CurrencyType::Soft);
        hcIcon->SetActive(item->currencyType == CurrencyType::Hard);
        WearPriceFill(*buyButton, item->currencyType);
        cost->SetText(ConversionUtils::FormatCost(item->cost));
    } else {
        buyButton->GetNode().SetActive(false);
        freeContainer->SetActive(false);
    }
    lockedState->SetActive(false);
    lockedBacking->SetActive(false);
    unlockedState->SetActive(true);
}

void BlackMarketItemViewPresenter::Refresh(const Ref<BlackMarketItem>& shown) {
    // `buyAction` is copied into the parameter before `Setup` moves it back into the member, so it
    // survives the refresh.
    Setup(shown, progression->GetRuntimeProgressionData()->reputationPoints, buyAction);
}

void BlackMarketItemViewPresenter::CleanUp() {
    infoButton->onClick.Clear();
    buyButton->onClick.Clear();
    // The action may hold a pointer to the owner, so it goes together with the handlers.
    buyAction = {};
}

void BlackMarketItemViewPresenter::ShowContents() {
    const Ref<LootData> loot = dataProvider->GetSpawnLootData(item->objectId);
    // An item without loot data has no contents to list, so no panel opens.
    if (!loot) {
        return;
    }
    if (const auto panel =
            guiService->OpenPanelView<LockedObjectPanelViewPresenter>(Constants::PANEL_ID_LOCKED_OBJECT_PANEL)) {
        panel->SetupBlackMarketItem(item->objectId, icon->GetSprite(), item->rarity, loot);
    }
}

}  // namespace brinehold
