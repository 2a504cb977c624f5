/*
 * Runs the page that posts crew to one depot. SetData picks the depot and UpdateView redraws in
 * two halves: the depot's figures and state, and the crew cards, which are taken from a pool and
 * sorted into a posted and a free column. Between redraws, Update counts down to the delivery
 * using the time stored by the last refresh. The cards send their own commands and move
 * themselves, so the page watches the free column instead of being told about each move. Purchases
 * go through AskForGems, which checks the gems and asks for confirmation before the command runs.
 */
#include "island_hud/depots/DepotCrewSelectionPanelViewPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/base/constants/ScreenIds.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/time/TimeService.h"
#include "app/base/utils/Utils.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "island_hud/depots/DepotCrewCardViewPresenter.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/PlayerHUDSystem.h"
#include "ui/panel_ids/confirmation_panel.h"

namespace brinehold {

REGISTER_SCRIPT(DepotCrewSelectionPanelViewPresenter);

namespace {

constexpr char ItemShopUi[] = "level_hud.item_shop";

// Counts by server time; the result turns negative once the moment has passed, which Update uses
// to detect a finished delivery.
double SecondsUntil(DateTime when) {
    return (when - Injected<TimeService>()->GetServerTime()).TotalSeconds();
}

}  // namespace

void DepotCrewSelectionPanelViewPresenter::Awake() {
    crewShopButton->onClick.Add(this, [this] { shopItemPanelSystem->ShowCrewPanel(); });
    closeButton->onClick.Add(this, [this] { OnClose(); });
    closeBackgroundButton->onClick.Add(this, [this] { OnClose(); });
    increaseCrewButton->onClick.Add(this, [this] { OnIncreaseCrew(); });
    skipButton->onClick.Add(this, [this] { OnSkip(); });
    freePortButton->onClick.Add(this, [this] { playerHUDSystem->LoadCampLevel(); });
    services->MessageBrokerService().Subscribe(this, &DepotCrewSelectionPanelViewPresenter::OnCrewMemberAmountChanged);
    // The cards are cloned ahead and kept inactive under the free column. Each gets its containers
    // once, here, because OnSpawn and SetData do not set them and a flight needs them.
    for (int index = 0; index < CARD_POOL_SIZE; ++index) {
        const Handle<Node> copy = crewCardRef->Clone(&availableRef->GetNode());
        const auto card = copy->GetScript<DepotCrewCardViewPresenter>();
        card->SetContainers(activeRef, availableRef, movePivot);
        copy->SetActive(false);
        pool.push_back(card);
    }
    // The template is hidden only after the cloning; it serves again in TakeCard when the pool
    // runs out.
    crewCardRef->SetActive(false);
}

void DepotCrewSelectionPanelViewPresenter::OnAppear() {
    runtimePlayerData = runtimePlayerDataService->GetRuntimePlayerData();
    runtimeCrewData = runtimeCrewDataService->GetRuntimeCrewData();
}

void DepotCrewSelectionPanelViewPresenter::OnTearDown() {
    services->MessageBrokerService().UnsubscribeAll(this);
    // Returning the cards cancels their flights and releases their references to the depot and the
    // pirates.
    ReturnAllCards();
    pool.clear();
}

void DepotCrewSelectionPanelViewPresenter::SetData(const Ref<GameEntity>& depotEntity) {
    entity = depotEntity;
    // The page may be given its depot before it has appeared, and the title below needs the
    // player's current level.
    if (!runtimePlayerData) {
        OnAppear();
    }
    titleText->SetText(Utils::FormatWith(Localization::Translate("General/DepotTitle"),
                                         Localization::Translate("Islands/" + runtimePlayerData->currentLevelId)));
    UpdateView();
}

void DepotCrewSelectionPanelViewPresenter::UpdateView() {
    RefreshDepotInfo();
    RefreshCrewCards();
}

// Only the figures are refreshed. Rebuilding the cards here would send each shown card through
// OnDespawn and cut short any flight.
void DepotCrewSelectionPanelViewPresenter::OnCrewMemberAmountChanged(const CrewMemberAmountChangedEvent& /*message*/) {
    RefreshDepotInfo();
}

void DepotCrewSelectionPanelViewPresenter::RefreshDepotInfo() {
    // The depot can be disabled or lose its component while the page is open; the last figures
    // then stay as they are.
    if (!entity || !entity->isEnabled() || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    crewCountText->SetText(std::to_string(info.CrewMembers().size()) + "/" + std::to_string(info.SlotsAmount));
    crewSizeCostText->SetText(std::to_string(info.IncreaseCrewSizeCost));
    skipCostText->SetText(std::to_string(info.DeliveryInfo.SkipCost));
    // Fractions of a second are cut off, so 59.8 seconds left reads as 59.
    harvestTimeText->SetText(
        TimeService::GetFormattedTime(std::trunc(SecondsUntil(info.DeliveryInfo.DeliveryDateTime)), false));
    taxGoldText->SetText(std::to_string(info.taxGold));
    // Update counts down from this copy, which saves asking for the whole depot info every frame.
    deliveryTime = info.DeliveryInfo.DeliveryDateTime;
    // The three looks exclude one another, as each compares the same state with a different value.
    // The harvest look also switches on the countdown in Update.
    readyState->SetActive(info.State == DepotState::Ready);
    harvestState->SetActive(info.State == DepotState::Idle);
    uncrewState->SetActive(info.State == DepotState::Uncrewed);
    // Another berth is offered only below the maximum: with 4 of 5 slots it shows, with 5 of 5 it
    // is hidden.
    addCrewState->SetActive(info.SlotsAmount < info.MaxSlots);
    // The button's parent is switched, so whatever surrounds the button goes with it. It shows
    // only when the player's enabled UI lists the item shop; without player data it stays hidden.
    if (Node* parent = crewShopButton->GetNode().Parent()) {
        parent->SetActive(runtimePlayerData && Lists::Contains(runtimePlayerData->enabledUI, std::string(ItemShopUi)));
    }
}

Handle<DepotCrewCardViewPresenter> DepotCrewSelectionPanelViewPresenter::TakeCard() {
    // An inactive card counts as free. OnSpawn activates it at once, so the next call cannot hand
    // out the same card.
    for (const Handle<DepotCrewCardViewPresenter>& card : pool) {
        if (card && !card->GetNode().ActiveSelf()) {
            card->OnSpawn();
            shown.push_back(card);
            return card;
        }
    }
    // More crew than cards: the pool grows.
    const Handle<Node> copy = crewCardRef->Clone(&availableRef->GetNode());
    // A card made here is set up like those in Awake and stays in the pool afterwards. With 10
    // cards and 13 pirates to show, three are added, and a later redraw of 13 clones none.
    const auto card = copy->GetScript<DepotCrewCardViewPresenter>();
    card->SetContainers(activeRef, availableRef, movePivot);
    pool.push_back(card);
    card->OnSpawn();
    shown.push_back(card);
    return card;
}

// Cards are left under whatever parent they had, even the flight layer; RefreshCrewCards gives
// each one a parent when it is taken again.
void DepotCrewSelectionPanelViewPresenter::ReturnAllCards() {
    for (const Handle<DepotCrewCardViewPresenter>& card : shown) {
        if (card) {
            card->OnDespawn();
        }
    }
    shown.clear();
}

void DepotCrewSelectionPanelViewPresenter::RefreshCrewCards() {
    // The old cards go back before the checks, so a depot that is gone leaves the columns empty
    // instead of showing stale crew.
    ReturnAllCards();
    if (!entity || !entity->isEnabled() || !entity->hasDepot() || !runtimeCrewData) {
        return;
    }
    for (const Ref<RuntimePlayerCrewMemberData>& member : entity->depot().CrewMembers) {
        const auto card = TakeCard();
        card->SetData(entity, member, true);
        // A reused card may still sit in the other column or the flight layer, so its parent is
        // set each time. Adding at the end keeps the depot's own crew order.
        card->GetNode().SetParent(&activeRef->GetNode(), false);
        card->GetNode().SetAsLastSibling();
    }
    const Ref<RuntimeCrewData> crew = runtimeCrewData;
    const auto showAvailable = [&](const RuntimeCrewDataService::SortedCrew& sorted) {
        for (const auto& [uniqueId, record] : sorted) {
            // The sorted list carries config records, while a card needs the player's own entry
            // for that pirate; those without one are skipped.
            const Ref<RuntimePlayerCrewMemberData> member = crew->GetDiscoveredCrewMember(record->objectId, uniqueId);
            if (!member) {
                continue;
            }
            const auto card = TakeCard();
            card->SetData(entity, member, false);
            card->GetNode().SetParent(&availableRef->GetNode(), false);
            // Each card goes to the front, so the column ends up in reverse: A, B, C from the list
            // are laid out as C, B, A. For the same reason the second batch shown below lands
            // ahead of the first.
            card->GetNode().SetAsFirstSibling();
        }
    };
    // The first batch holds pirates who are neither active nor posted in a depot, so nobody
    // already at work is offered here.
    const auto freeHired = runtimeCrewDataService->GetSortedCrewMembers(
        [&](const auto& member) { return !crew->IsCrewMemberActive(member) && !crew->IsCrewMemberInDepot(member); });
    showAvailable(freeHired);
    // The second batch is drawn from the discovered pirates and keeps those the crew does not
    // count as available.
    showAvailable(runtimeCrewDataService->GetSortedCrewMembers(
        [&](const auto& member) { return !crew->IsCrewMemberAvailable(member); }, crew->discoveredCrewMembers));
    // The shop button is animated only when the first batch is empty; pirates in the second batch
    // do not stop it.
    crewShopButtonAnimator->SetEnabled(freeHired.empty());
    ShowWhetherAnyoneIsFree();
}

void DepotCrewSelectionPanelViewPresenter::ShowWhetherAnyoneIsFree() {
    // Idle pool cards also lie under this column, so the number of children says nothing; only
    // active ones count. A card in flight sits in the flight layer and is not counted until it
    // lands.
    const std::vector<Handle<Node>> free = availableRef->GetNode().Children();
    noFreeCrewState->SetActive(
        std::ranges::none_of(free, [](const Handle<Node>& card) { return card && card->ActiveSelf(); }));
}

void DepotCrewSelectionPanelViewPresenter::Update() {
    // Cards fly in and out of the well of free hands at any time, so whether it is empty is looked at every frame.
    ShowWhetherAnyoneIsFree();
    // The countdown runs only under the harvest look, which the branch below turns off when time
    // is up, so the switch happens once per delivery.
    if (!harvestState->ActiveSelf()) {
        return;
    }
    const double left = SecondsUntil(deliveryTime);
    // The page turns to ready by itself here, without asking the depot; the next RefreshDepotInfo
    // sets the looks from the depot's state again.
    if (left < 0) {
        readyState->SetActive(true);
        harvestState->SetActive(false);
        return;
    }
    // The skip price is worked out anew each frame from the time left, so it follows the
    // countdown.
    skipCostText->SetText(std::to_string(GameUtils::ConvertToHardCurrency(
        Injected<DataProviderSystem>()->GetGameConfig(), TimeSpan::FromSeconds(left), 1)));
    harvestTimeText->SetText(TimeService::GetFormattedTime(std::trunc(left), false));
}

void DepotCrewSelectionPanelViewPresenter::OnClose() {
    // The idle HUD is brought back only for a depot that still exists, but the page returns to the
    // level HUD in either case.
    if (entity && entity->isEnabled()) {
        objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
    }
    services->UiService().ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD);
}

// Opens the confirmation when the player has enough gems, and the out-of-gems notice otherwise.
// The payment action is handed to the confirmation and not run here. Callers must have checked the
// depot, as the notice reads its id.
void DepotCrewSelectionPanelViewPresenter::AskForGems(int price, const std::string& text, Action<> pay) {
    // Having exactly the price is enough: 20 gems cover a price of 20.
    if (runtimeCurrencyDataService->GetRuntimeCurrencyData()->hardCurrency < price) {
        ShowOutOfGems(services->UiService(), INCREASE_CREW_ORIGIN, entity->objectId());
        return;
    }
    services->UiService()
        .OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(Localization::Translate("General/CompleteOrder"), text, std::move(pay), true);
}

void DepotCrewSelectionPanelViewPresenter::OnIncreaseCrew() {
    if (!entity || !entity->isEnabled() || !entity->hasDepot()) {
        return;
    }
    const DepotInfo info = gameDataProvider->DepotDataProvider().GetDepotInfo(entity);
    // The text takes the present size, the size after buying and the price: 3 slots at 50 gems
    // give 3, 4 and 50.
    const std::string text =
        Utils::FormatWith(Localization::Translate("General/IncreaseCrewSize"), std::to_string(info.SlotsAmount),
                          std::to_string(info.SlotsAmount + 1), std::to_string(info.IncreaseCrewSizeCost));
    AskForGems(info.IncreaseCrewSizeCost, text, Owner(this).Bind([this, depot = entity] {
        // The page may have moved to another depot, or this one may have been disabled, while the
        // confirmation was open. The action keeps the depot it was asked for and does nothing
        // unless that is still the one shown.
        if (entity != depot || !depot->isEnabled()) {
            return;
        }
        services->CommandService().ExecuteCommand(IncreaseDepotCrewCommand(depot));
        UpdateView();
    }));
}

void DepotCrewSelectionPanelViewPresenter::OnSkip() {
    if (!entity || !entity->isEnabled() || !entity->hasDepot()) {
        return;
    }
    // The price is asked for at the tap instead of being read from the label, which Update keeps
    // changing.
    const int price = gameDataProvider->DepotDataProvider().GetDepotDeliveryInfo(entity).SkipCost;
    AskForGems(price, Localization::Translate("General/Skip"), Owner(this).Bind([this, depot = entity] {
        if (entity != depot || !depot->isEnabled()) {
            return;
        }
        services->CommandService().ExecuteCommand(SkipHarvestCommand(depot));
        // The redraw reads the depot after the command, replacing the stored delivery time and the
        // countdown look.
        UpdateView();
    }));
}

}  // namespace brinehold
