/*
 * Runs a shelf offer paid in gold or gems, from drawing the card to delivering what was bought.
 * Setup must come first: it keeps the offer and its shelf entry, which the other methods read.
 * PurchaseItem then checks stock, the token limit and room, in that order, before CanMakePurchase
 * takes the price and MakePurchase delivers. Coins and tokens go to their counters, while an
 * object is spawned on the grid and lowers the stock that the card shares with the shelf.
 */
#include "store/shop/cards/ShopItemTab.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/ConversionUtils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeActiveShopItemData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/shop/ItemShopData.h"
#include "data/records/shop/ItemShopTabData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island_hud/OutOfCurrency.h"
#include "platform/async/Waits.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "store/popups/NoSoftCurrencyExplainedViewPresenter.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "store/shop/cards/ShopItemTabLootItem.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(ShopItemTab);

void ShopItemTab::Awake() {
    buyButton->onClick.Add(this, [this] { PurchaseItem(); });
}

int ShopItemTab::SlotIndex() const {
    return itemShopData ? itemShopData->slotIndex : 0;
}

void ShopItemTab::Setup(const Ref<ItemShopData>& offer, const Ref<RuntimeActiveShopItemData>& slot) {
    itemShopData = offer;
    slotEntry = slot;
    // The shelf entry's remaining stock wins over the offer's starting figure: an offer of 3 with
    // 1 left shows x1. Without an entry the card starts from the offer.
    amount = slot ? slot->amountLeft : offer->amounts;
    // FillDropRows only adds rows, so those of an earlier offer must go first or a second Setup
    // would show both.
    dropRows.Clear();
    toolTip->SetActive(false);
    ShowAmount();

    cost->SetText(ConversionUtils::FormatCost(offer->cost));
    scIcon->SetActive(offer->currencyType == CurrencyType::Soft);
    hdIcon->SetActive(offer->currencyType == CurrencyType::Hard);
    // A price in gems wears the gem colour, as every button that spends gems does.
    buyButtonFill->SetSpriteNamed(offer->currencyType == CurrencyType::Hard ? *gemButtonSprite : *goldButtonSprite);

    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(offer->objectId);
    // The offer's own picture comes first, then the icon of the grid object, and last the object
    // id itself as a sprite name, which serves offers with no grid object.
    const std::string sprite = !offer->image.empty() ? offer->image : object ? object->icon : offer->objectId;
    icon->SetSpriteNamed(sprite);
    icon->SetNativeSize();

    minLevel->SetText(ToText(offer->minShipLevel));
    // Reaching the level is enough: with a minimum of 5, level 4 is locked and level 5 is not.
    const bool locked = progression->GetRuntimeProgressionData()->pirateLevel < offer->minShipLevel;
    lockedState->SetActive(locked);
    unlockedState->SetActive(!locked);
    for (const Handle<RectTransform>& rect : contentRectTransform) {
        rect->RebuildLayout();
    }
    // The same bound as in CanMakePurchase, where a price of zero or less passes without spending.
    // A locked offer does not show the free mark even when it costs nothing.
    freeContainer->SetActive(offer->cost < 1 && !locked);

    displayName->SetText(Localization::Translate("GridObjects/" + offer->objectId));
    // A delivered id that differs from the offer's means that the object comes already opened, so
    // the text is built from the contents of what arrives and not from the closed object.
    if (const std::string delivered = DeliveredObjectId(); delivered != offer->objectId) {
        // Sold open, it says what the price buys and that nothing more is asked.
        const std::string holds = "ShopContents/" + delivered;
        const std::string open = Localization::Translate("Shop/SoldOpen");
        description->SetText(Localization::HasTerm(holds) ? Localization::Translate(holds) + " " + open : open);
    } else if (const std::string contents = "ShopContents/" + offer->objectId; Localization::HasTerm(contents)) {
        // What a chest says on the island is how to open it; on the shelf, what it holds is what is bought.
        description->SetText(Localization::Translate(contents));
    } else {
        const std::string text = Localization::Translate("GridObjectsDescription/" + offer->objectId);
        description->SetText(object ? GameUtils::UpdateGridObjectDescriptionText(object, text) : text);
    }
    FillDropRows();
}

// Only an amount of exactly 0 reads as sold out. The value -1 stands for stock without a limit, so
// it must not be caught by a test such as amount < 1.
void ShopItemTab::ShowAmount() {
    amountText->SetActive(!itemShopData->hideAmount);
    amountText->SetText(Format("x{0}", amount));
    soldOut->SetActive(amount == 0);
}

// Follows the object's premium unlock command to the object it puts out, and returns that one's
// id. This applies to gem offers alone: the same chest sold for gold is delivered closed. When the
// command or its output has no record, the offer's own id is returned, so the caller always has
// something to spawn.
std::string ShopItemTab::DeliveredObjectId() const {
    const std::string& objectId = itemShopData->objectId;
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(objectId);
    if (itemShopData->currencyType != CurrencyType::Hard || !object || object->onPremiumUnlockCommand.empty()) {
        return objectId;
    }
    const Ref<CommandData> unlock = dataProvider->GetCommandData(object->onPremiumUnlockCommand);
    const Ref<GridObjectData> opened = unlock ? dataProvider->GetGridObjectData(unlock->output) : nullptr;
    return opened ? opened->objectId : objectId;
}

void ShopItemTab::FillDropRows() {
    const bool crew = itemShopData->lootType == "crew";
    // Draws one loot list, and is used for both the guaranteed loot and the drop rates. An empty
    // list hides its title along with its rows. Crew rows show rarity as stars, counted from the
    // enum value plus one, so value 0 gives one star and value 2 gives three; equipment rows show
    // the rarity's name.
    const auto fill = [&](const std::vector<std::pair<RarityType, float>>& loot, const Handle<Node>& root,
                          const Handle<Node>& title, const char* crewTemplate, const char* equipmentTemplate,
                          bool percent) {
        root->SetActive(!loot.empty());
        title->SetActive(!loot.empty());
        for (const auto& [rarity, value] : loot) {
            const std::string text = percent ? Format("{0}%", value) : ToText(value);
            if (crew) {
                dropRows.Add<ShopCrewItemTabLootItem>(crewTemplate, root)->SetData(static_cast<int>(rarity) + 1, text);
            } else {
                dropRows.Add<ShopItemTabLootItem>(equipmentTemplate, root)->SetData(EnumName(rarity), text);
            }
        }
    };
    fill(itemShopData->guaranteedLoot, dropGuaranteedRoot, dropGuaranteedText, Constants::HUD_CREW_DROP_GUARANTEED,
         Constants::HUD_EQUIPMENT_DROP_GUARANTEED, false);
    fill(itemShopData->lootProbabilities, dropRatesRoot, dropRatesText, Constants::HUD_CREW_DROP_RATE,
         Constants::HUD_EQUIPMENT_DROP_RATE, true);
    infoButton->SetActive(!itemShopData->guaranteedLoot.empty() || !itemShopData->lootProbabilities.empty());
}

void ShopItemTab::PurchaseItem() {
    if (!itemShopData) {
        return;
    }
    // Stock of 0 falls through to the refresh at the end, with no popup. Both positive stock and
    // the unlimited -1 may be bought.
    if (amount > 0 || amount == -1) {
        const Ref<GridObjectData> object = dataProvider->GetGridObjectData(itemShopData->objectId);
        // The kind of pack is read from the start of the object id, whatever its case, so an id
        // such as SC_small is a gold pack. These two flags decide whether MakePurchase credits a
        // counter or spawns an object.
        const bool goldPack = Strings::StartsWithIgnoreCase(itemShopData->objectId, "sc");
        const bool tokenPack = Strings::StartsWithIgnoreCase(itemShopData->objectId, Constants::TYPE_BATTLE_TOKENS);
        // A full token counter stops the purchase here, before anything is paid.
        if (tokenPack && currency->HasMaxBattleTokens()) {
            ShowBattleTokensFullPopup();
            return;
        }
        const bool room = object && gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData);
        // Room has to be settled before CanMakePurchase is called, because that call takes the
        // money as it answers. Packs need no cells and pass without room; an id that has no grid
        // object and is not a pack counts as having none.
        if (!room && !goldPack && !tokenPack) {
            floatingText->DisplayFloatingTextAtTouch(NoRoomText());
        } else if (CanMakePurchase()) {
            MakePurchase(goldPack, tokenPack, object);
        } else {
            ShowOutOfCurrencyPopup();
        }
    }
    ShowAmount();
}

// Away from an island there are no cells to free: what makes room is landing.
std::string ShopItemTab::NoRoomText() {
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(playerService->GetRuntimePlayerData()->currentLevelId);
    // A level without a record is treated like the open sea.
    const bool onLand = level && (level->isIsland || level->isShip || level->isTavern);
    return onLand ? ScriptLocalization::General::NoSpace() : Localization::Translate("Shop/NoRoomAtSea");
}

Ref<GameEntity> ShopItemTab::LandingCell() const {
    const Ref<GridObjectData> delivered = dataProvider->GetGridObjectData(DeliveredObjectId());
    const Handle<Camera> camera = cameraService->activeCamera();
    // Only an object with an empty footprint gets a chosen cell. One with a footprint, like an
    // unknown object or a view without a camera, yields null, and MakePurchase then spawns from
    // the camera's position.
    if (!delivered || !camera || !delivered->footprintData.empty()) {
        return nullptr;
    }
    return gridService->GetClosestCellInSight(cameraService->position(), -camera->GetNode().Forward(),
                                              delivered->positionOnTypeCells);
}

std::string ShopItemTab::WhereItLanded() {
    const std::string levelId = playerService->GetRuntimePlayerData()->currentLevelId;
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    if (level && level->isShip) {
        return Localization::Translate("Shop/LandedOnDeck");
    }
    return Format(Localization::Translate("Shop/LandedOn"), Localization::Translate("Islands/" + levelId));
}

// Despite its name this is the payment itself: true means that the price has already been taken.
// Call it once per purchase, and only when delivery is sure to follow. If the player has 40 gold
// and the price is 50, it returns false with nothing spent, and the caller shows the popup. A free
// offer returns true without any spending events.
bool ShopItemTab::CanMakePurchase() {
    const int price = itemShopData->cost;
    const std::string& objectId = itemShopData->objectId;
    if (price <= 0) {
        return true;
    }
    if (itemShopData->currencyType == CurrencyType::Soft && currency->HasSC(price)) {
        TaskEvents::Dispatch(TaskType::SpendGoldInShop, price);
        TaskEvents::Dispatch(TaskType::PurchaseObject, objectId);
        currency->SpendSC(price);
        AnalyticTracker::TrackSpendSC("item_purchase", price, objectId, objectId);
        return true;
    }
    if (itemShopData->currencyType == CurrencyType::Hard && currency->HasHC(price)) {
        TaskEvents::Dispatch(TaskType::SpendGemsInShop, price);
        TaskEvents::Dispatch(TaskType::PurchaseObject, objectId);
        currency->SpendHC(price);
        AnalyticTracker::TrackSpendHC("item_purchase", price, objectId, objectId);
        return true;
    }
    return false;
}

void ShopItemTab::MakePurchase(bool isSoftCurrencyPack, bool isBattleTokensPack,
                               const Ref<GridObjectData>& gridObject) {
    const std::string& objectId = itemShopData->objectId;
    TaskEvents::Dispatch(TaskType::BuyFromStoreObject, objectId);
    // Coins and tokens fly from the card to their counter, so its screen position is turned into a
    // world point. With no active camera the position is used as it is.
    Vector3 from = GetNode().Position();
    if (const Handle<Camera> camera = cameraService->activeCamera()) {
        from = camera->ScreenToWorldPoint(from);
    }
    if (isSoftCurrencyPack) {
        // For a pack, amounts is the quantity credited and not a stock: 500 adds 500 coins. The
        // shelf entry is left alone in both pack branches.
        AnalyticTracker::TrackGainSC(itemShopData->tabType, itemShopData->amounts, objectId);
        currencyHud->AnimateCoinsToHUD(from, itemShopData->amounts);
        currency->GainSC(itemShopData->amounts);
    } else if (isBattleTokensPack) {
        AnalyticTracker::TrackGainBattleToken(itemShopData->tabType, itemShopData->amounts, objectId);
        currencyHud->AnimateBattleTokensToHUD(from, itemShopData->amounts);
        currency->GainBattleTokens(itemShopData->amounts, /*overflow=*/true);
    } else {
        // The card lowers the shelf entry that it was made from, even when the same object fills two slots.
        if (itemShopData->amounts >= 0 && slotEntry) {
            // The shared entry is lowered first and the card copies it, so the two agree: 3 left
            // becomes 2 in both. An offer with amounts of -1 skips this and never runs out.
            slotEntry->amountLeft -= 1;
            amount = slotEntry->amountLeft;
        }
        // The callback holds the panel and not the card, so a result that arrives later does not
        // depend on this card. The panel collects what was spawned.
        const auto keep = [panel = shopPanel.Get()](const CommandCallback& result) {
            panel->AddSpawnedObjects(result.spawned);
        };
        // The spawn uses the delivered id, which may be the opened chest, while events and
        // tracking go on using the id that was sold.
        const Ref<CommandData> delivery = CommandRecords::SpawnOnGrid(DeliveredObjectId(), 1);
        // It lands by the middle of the view, on a cell that nothing stands in front of where there is one.
        if (const Ref<GameEntity> cell = LandingCell()) {
            commandSystem->Execute(keep, delivery, cell->position(), cell, nullptr);
        } else {
            commandSystem->Execute(keep, delivery, cameraService->position(), nullptr);
        }
        // The stall covers the island where it lands: the word says where, over the card's picture and clear of
        // the prices, long enough to be read, and the camera shows it on closing. The card shows first what is
        // left, so that the word keeps off a "Sold out" that the last one bought lays over the picture.
        ShowAmount();
        floatingText->DisplayNoticeScreenPos(WhereItLanded(), icon->GetNode().Position());
        if (gridObject &&
            (Strings::Contains(gridObject->typeId, "chest") || Strings::Contains(gridObject->typeId, "worker_cage"))) {
            AnalyticTracker::TrackChest("get", playerService->GetRuntimePlayerData()->currentLevelId, objectId, {});
        }
        const Ref<ItemShopTabData> tab = dataProvider->GetItemShopTabData(itemShopData->tabType);
        if (tab && tab->isSCTab && gridObject) {
            AnalyticTracker::TrackGainSC(tab->tabId, gridObject->softCurrencyPrice, gridObject->objectId);
        }
        // The mark is keyed by the object and not by the slot, so two offers of the same object
        // share it.
        if (itemShopData->singlePurchase && gridObject) {
            database->Set(Constants::DB_KEY_PURCHASE_PREFIX + gridObject->objectId, true, /*persist=*/true,
                          /*flush=*/false);
        }
    }
    GameUtils::FlashUI(&GetNode(), 1);
}

void ShopItemTab::ShowOutOfCurrencyPopup() {
    // Whatever is not priced in gold is answered with the gems popup.
    if (itemShopData->currencyType == CurrencyType::Soft) {
        NoSoftCurrencyExplainedViewPresenter::Show(*guiService, itemShopData->tabType, itemShopData->objectId);
    } else {
        ShowOutOfGems(*guiService, itemShopData->tabType, itemShopData->objectId);
    }
}

void ShopItemTab::UpdateLayout() {
    StartRoutine(RebuildAfterAFrame());
}

Routine ShopItemTab::RebuildAfterAFrame() {
    // The wait lasts one frame's time, so the rebuild measures rows that have already been drawn.
    // What is rebuilt is the parent of the guaranteed rows; with no parent or no layout on it,
    // nothing happens.
    co_await WaitSeconds(GameTimeSystem::deltaTime());
    if (Node* parent = dropGuaranteedRoot->Parent()) {
        if (const Handle<RectTransform> rect = parent->GetScript<RectTransform>()) {
            rect->RebuildLayout();
        }
    }
}

void ShopItemTab::ShowBattleTokensFullPopup() {
    if (const auto panel = guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION)) {
        panel->SetData(ScriptLocalization::General::BattleTokensFullDescription());
    }
}

}  // namespace brinehold
