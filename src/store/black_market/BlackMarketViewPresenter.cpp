/*
 * Runs the black market panel from opening to closing. `SetData` binds it to a market entity,
 * subscribes to two events and builds a card for each item. A press on a card comes back to
 * `BuyItem`, which checks stock and space, takes the payment, lowers the stock, delivers the goods
 * and redraws that card. Spawned goods are remembered until `Close`, which marks them with an
 * effect and lets go of the entity and the cards. The information panel has a small presenter of
 * its own that closes it by id.
 */
#include "store/black_market/BlackMarketViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/trade/BlackMarketSystem.h"
#include "island_hud/OutOfCurrency.h"
#include "platform/core/Strings.h"
#include "platform/render/world/Camera.h"
#include "store/popups/NoSoftCurrencyExplainedViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/panel_ids/black_market_information_panel.h"
#include "ui/panel_ids/black_market_panel.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(BlackMarketViewPresenter);
REGISTER_SCRIPT(BlackMarketInformationPanelViewPresenter);

void BlackMarketViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    closeBackgroundButton->onClick.Add(this, [this] { Close(); });
    infoButton->onClick.Add(this, [this] { ShowInformationPanel(); });
}

void BlackMarketViewPresenter::OnAppear() {
    // Opened by its id rather than from the tent (a deep link, a lesson), the panel shows the port's own tent.
    if (!StandsYet()) {
        if (const Ref<GameEntity> tent = blackMarketSystem->GetBlackMarketEntity()) {
            SetData(tent);
        }
    }
}

void BlackMarketViewPresenter::OnDestroy() {
    StopListening();
}

void BlackMarketViewPresenter::StopListening() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<int>::Unsubscribe(this);
}

void BlackMarketViewPresenter::SetData(const Ref<GameEntity>& marketEntity) {
    // The panel may be given an entity more than once, so old subscriptions go first and do not
    // double up.
    StopListening();
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_BLACK_MARKET_STATE_CHANGED);
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_ON_REPUTATION_LOST);
    // Must be set before `BuildItems`, which reads its goods from this entity.
    blackMarketEntity = marketEntity;
    ShowCountdown();
    BuildItems();
}

void BlackMarketViewPresenter::Update() {
    ShowCountdown();
}

void BlackMarketViewPresenter::ShowCountdown() {
    // One is added to the time left, so 59 is formatted as 60 and 0 as 1.
    timerText->SetText(
        TimeService::GetFormattedTime(playerService->GetRuntimePlayerData()->blackMarketRemainingTime + 1, true));
}

void BlackMarketViewPresenter::ReleaseItemViews() {
    // A card may be gone before its handle, hence the check. `CleanUp` comes before the cache is
    // cleared, because the buy action of a card points back to this panel.
    for (const Handle<BlackMarketItemViewPresenter>& view : itemViews) {
        if (view) {
            view->CleanUp();
        }
    }
    itemViews.clear();
    createdItemsCache.Clear();
}

int BlackMarketViewPresenter::Reputation() const {
    return progression->GetRuntimeProgressionData()->reputationPoints;
}

// Also forgets an entity that has been disabled, so after a true answer `blackMarketEntity` can be
// followed without another check.
bool BlackMarketViewPresenter::StandsYet() {
    // The panel outlives the camp: the tent that it showed is gone once the player sails off, while a restock or a
    // loss of repute is still told to it.
    if (blackMarketEntity && !blackMarketEntity->isEnabled()) {
        blackMarketEntity = nullptr;
    }
    return static_cast<bool>(blackMarketEntity);
}

void BlackMarketViewPresenter::BuildItems() {
    // Done before the checks below, so a panel whose market is gone ends up empty instead of
    // showing old goods.
    ReleaseItemViews();
    if (!StandsYet()) {
        return;
    }
    if (!blackMarketEntity->hasBlackMarket()) {
        ErrorReporting::RecordException("Black Market: Entity Missing Black Market Component.",
                                        "Entity with object id: " + blackMarketEntity->objectId() +
                                            " is wrongly assigned to the black market hud.");
        return;
    }
    const int reputation = Reputation();
    // Loops over a copy of the list, so a change to the component's list meanwhile does not upset
    // the loop. The copy holds references, so the cards still share the items with the market.
    for (const Ref<BlackMarketItem>& item : std::vector(blackMarketEntity->blackMarket().items)) {
        const auto view = createdItemsCache.Add<BlackMarketItemViewPresenter>(
            Constants::TEMPLATE_BLACK_MARKET_ITEM_COMPONENT, &*itemContainer);
        view->Setup(item, reputation,
                    [this](const Ref<BlackMarketItem>& bought, const Handle<BlackMarketItemViewPresenter>& shown) {
                        BuyItem(bought, shown);
                    });
        itemViews.push_back(view);
    }
}

void BlackMarketViewPresenter::BuyItem(const Ref<BlackMarketItem>& item,
                                       const Handle<BlackMarketItemViewPresenter>& view) {
    // Stock without a limit is marked by -1 and passes, as does 3; 0 and other negative amounts
    // stop here.
    if (!item || (item->amountLeft <= 0 && item->amountLeft != -1)) {
        return;
    }
    // An id that starts with one of these prefixes is paid out as currency by `Deliver`, so it
    // needs no room on the grid.
    const bool gold = Strings::StartsWithIgnoreCase(item->objectId, "sc");
    const bool gems = Strings::StartsWithIgnoreCase(item->objectId, "hc");
    if (!gold && !gems) {
        const Ref<GridObjectData> object = dataProvider->GetGridObjectData(item->objectId);
        // Checked before `Pay`, so the player is not charged for something that cannot be placed.
        // An id without grid data gets the same message as a full grid.
        if (!object || !gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData)) {
            floatingText->DisplayFloatingTextAtTouch(ScriptLocalization::General::NoSpace());
            return;
        }
    }
    // A refused payment has changed nothing yet, so it is enough to explain the shortage and
    // leave.
    if (!Pay(*item)) {
        if (item->currencyType == CurrencyType::Soft) {
            NoSoftCurrencyExplainedViewPresenter::Show(*guiService, BlackMarketSource, item->objectId);
        } else {
            ShowOutOfGems(*guiService, BlackMarketSource, item->objectId);
        }
        return;
    }
    // Limited stock goes from 1 to 0, which the refresh below shows as sold out, while -1 stays as
    // it is.
    if (item->amountLeft >= 0) {
        item->amountLeft -= 1;
    }
    Deliver(item);
    // The card may have been removed during the delivery, for example by a rebuild; the purchase
    // itself stands either way.
    if (view) {
        GameUtils::FlashUI(&view->GetNode(), 1);
        view->Refresh(item);
    }
}

// Checks the balance before spending and returns false with nothing spent, either for want of
// funds or for another type of currency.
bool BlackMarketViewPresenter::Pay(const BlackMarketItem& item) {
    if (item.currencyType == CurrencyType::Soft && currency->HasSC(item.cost)) {
        currency->SpendSC(item.cost);
        AnalyticTracker::TrackSpendSC(BlackMarketSource, item.cost, item.objectId, item.objectId);
        return true;
    }
    if (item.currencyType == CurrencyType::Hard && currency->HasHC(item.cost)) {
        currency->SpendHC(item.cost);
        AnalyticTracker::TrackSpendHC(BlackMarketSource, item.cost, item.objectId, item.objectId);
        return true;
    }
    return false;
}

void BlackMarketViewPresenter::Deliver(const Ref<BlackMarketItem>& item) {
    Vector3 from = GetNode().Position();
    // The panel's position is in screen space and the flying coins start in the world, so it is
    // converted when there is an active camera.
    if (const Handle<Camera> camera = cameraService->activeCamera()) {
        from = camera->ScreenToWorldPoint(from);
    }
    // Uses the same prefixes as `BuyItem`: goods that skipped the space check there must return
    // from here before the spawn.
    if (Strings::StartsWithIgnoreCase(item->objectId, "sc")) {
        AnalyticTracker::TrackGainSC(BlackMarketSource, item->rewardValue, item->objectId);
        currencyHud->AnimateCoinsToHUD(from, item->rewardValue);
        currency->GainSC(item->rewardValue);
        return;
    }
    if (Strings::StartsWithIgnoreCase(item->objectId, "hc")) {
        AnalyticTracker::TrackGainHC(BlackMarketSource, item->rewardValue, item->objectId);
        currencyHud->AnimateGemsToHUD(from, item->rewardValue);
        currency->GainHC(item->rewardValue);
        return;
    }
    // The new entity arrives through the callback, so the code after this call works from the
    // item's id and does not count on the result.
    commandSystem->Execute([this](const CommandCallback& result) { OnSpawned(result.spawned); },
                           CommandRecords::SpawnOnGrid(item->objectId, 1), cameraService->position(),
                           blackMarketEntity);
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(item->objectId);
    // Matches a part of the type id, so a type such as "wooden_chest" would count too.
    if (object && (Strings::Contains(object->typeId, "chest") || Strings::Contains(object->typeId, "worker_cage"))) {
        AnalyticTracker::TrackChest("get", playerService->GetRuntimePlayerData()->currentLevelId, item->objectId, {});
    }
}

void BlackMarketViewPresenter::OnSpawned(const Ref<GameEntity>& spawned) {
    if (!spawned) {
        return;
    }
    // Remembered even if it is not equipment, because `Close` plays its effect on goods of both
    // kinds.
    spawnedObjects.push_back(spawned);
    const std::string objectId = spawned->objectId();
    if (!dataProvider->GetEquipmentData(objectId)) {
        return;
    }
    AnalyticTracker::TrackWeapon("get", playerService->GetRuntimePlayerData()->currentLevelId, objectId, 1,
                                 BlackMarketSource, {}, "");
    // Equipment without a grid component to read from counts as level 1.
    const int level = spawned->hasGridEquipment() ? spawned->gridEquipment().Level : 1;
    const Ref<RuntimeShipData> ship = shipService->GetRuntimeShipData();
    // The item is entered in both lists, each time with a record from a call of its own.
    ship->AvailableEquipments.push_back(
        GridService::CreateEquipmentData(spawned, level, gridService->LevelIdOf(spawned)));
    ship->NewEquipments.push_back(GridService::CreateEquipmentData(spawned, level, gridService->LevelIdOf(spawned)));
}

void BlackMarketViewPresenter::Close() {
    for (const Ref<GameEntity>& entity : std::vector(spawnedObjects)) {
        // Goods bought earlier may have been disabled or lost their view since, and the effect is
        // attached to the entity.
        if (entity && entity->isEnabled() && entity->hasView()) {
            entityFactory->CreateVFX(Constants::OBJECT_ID_ITEM_REWARD_VFX, entity->position(), entity);
        }
    }
    // Stops before the rest is taken apart, so an event fired by the steps below cannot rebuild
    // the cards of a closing panel.
    StopListening();
    guiService->ClosePanelView(Constants::PANEL_ID_BLACK_MARKET);
    // The idle view needs the entity, so it is shown before the pointer is cleared.
    if (blackMarketEntity) {
        objectSelector->ShowIdleHUDForEntity(blackMarketEntity);
    }
    blackMarketEntity = nullptr;
    ReleaseItemViews();
    spawnedObjects.clear();
    // Undoes the change to the panel's state that `BlackMarketHUD` made on opening.
    guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
}

void BlackMarketViewPresenter::ShowInformationPanel() {
    // The market panel is not closed for this, so its cards and its entity stay as they are
    // underneath.
    guiService->OpenPanelView(Constants::PANEL_ID_BLACK_INFO);
}

void BlackMarketInformationPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
}

void BlackMarketInformationPanelViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_BLACK_INFO);
}

}  // namespace brinehold
