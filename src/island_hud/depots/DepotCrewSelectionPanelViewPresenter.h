/*
 * Declares the depot crew page, its bound widgets and the state it keeps between redraws. That
 * state is the chosen depot, the player and crew data fetched on appearing, the delivery time for
 * the countdown, and two lists of cards. SetData must supply a depot before there is anything to
 * draw; UpdateView can then be called again whenever the depot has changed. The lists share their
 * cards: whatever is in the shown list is also in the pool, and returning a card deactivates it
 * without removing it from the pool.
 */
#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/inject/Injected.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class Animator;
class Button;
class DepotCrewCardViewPresenter;
class GameEntity;
class IGameDataProvider;
class IGameServices;
class ObjectSelectorHUDSystem;
class PlayerHUDSystem;
class RectTransform;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class ShopItemPanelSystem;
class Text;
struct CrewMemberAmountChangedEvent;
struct RuntimeCrewData;
struct RuntimePlayerData;

/// The page on which the player posts crew to a depot: who works there, who is free, who could be hired, how many
/// berths the depot has, and the countdown to its next shipment.
class DepotCrewSelectionPanelViewPresenter : public PanelPresenter {
public:
    // The number of cards made in advance, not a limit; TakeCard adds more when all are in use.
    static constexpr int CARD_POOL_SIZE = 10;
    // Passed along with every out-of-gems notice from this page, for skipping a delivery as well
    // as for buying a berth.
    static constexpr char INCREASE_CREW_ORIGIN[] = "depot_increase_crew";

    // Chooses the depot and redraws everything; it fetches the player and crew data itself if the
    // page has not appeared yet.
    void SetData(const Ref<GameEntity>& depotEntity);
    void UpdateView();

    // Fetches the player and crew data again on each appearance, so the page does not keep working
    // on references from an earlier one.
    void OnAppear() override;
    void OnTearDown() override;

    void OnClose();
    void OnIncreaseCrew();
    void OnSkip();

    const Ref<GameEntity>& Depot() const { return entity; }

private:
    void Awake() override;
    void Update() override;

    void RefreshDepotInfo();
    void RefreshCrewCards();
    /// The well of free hands says so when no one is left in it.
    void ShowWhetherAnyoneIsFree();
    // Gives out a card that is wired and active but still blank: the caller must call SetData on
    // it and put it in a column.
    Handle<DepotCrewCardViewPresenter> TakeCard();
    void ReturnAllCards();
    void AskForGems(int price, const std::string& text, Action<> pay);
    void OnCrewMemberAmountChanged(const CrewMemberAmountChangedEvent& message);

    Child<Text> titleText{this, "titleText"};
    Child<Text> crewCountText{this, "crewCountText"};
    Child<Text> crewSizeCostText{this, "crewSizeCostText"};
    Child<Text> harvestTimeText{this, "harvestTimeText"};
    Child<Text> skipCostText{this, "skipCostText"};
    Child<Text> taxGoldText{this, "taxGoldText"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> closeBackgroundButton{this, "closeBackgroundButton"};
    Child<Button> increaseCrewButton{this, "increaseCrewButton"};
    Child<Button> skipButton{this, "skipButton"};
    Child<Button> crewShopButton{this, "crewShopButton"};
    Child<Button> freePortButton{this, "freePortButton"};
    Child<Node> addCrewState{this, "addCrewState"};
    Child<Node> readyState{this, "readyState"};
    Child<Node> harvestState{this, "harvestState"};
    Child<Node> uncrewState{this, "uncrewState"};
    // Bound to a node called emptyInfo, unlike its neighbours, whose node names match their
    // members.
    Child<Node> noFreeCrewState{this, "emptyInfo"};
    Child<RectTransform> activeRef{this, "activeRef"};
    Child<RectTransform> availableRef{this, "availableRef"};
    // The card that all others are cloned from; it is hidden after Awake and never shown as a
    // pirate itself.
    Child<Node> crewCardRef{this, "crewCardRef"};
    // The layer handed to each card for its flights, outside both columns so that their layouts do
    // not hold the card in place.
    Child<Node> movePivot{this, "movePivot"};
    Child<Animator> crewShopButtonAnimator{this, "crewShopButtonAnimator"};

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<PlayerHUDSystem> playerHUDSystem;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<IGameServices> services;

    Ref<GameEntity> entity;
    // Copied from the depot at each refresh; it is stale after a command until RefreshDepotInfo
    // runs.
    DateTime deliveryTime;
    Ref<RuntimePlayerData> runtimePlayerData;
    Ref<RuntimeCrewData> runtimeCrewData;
    // Every card made so far, in use or not. It only grows until the page is torn down.
    std::vector<Handle<DepotCrewCardViewPresenter>> pool;
    // The cards given out since the last redraw; ReturnAllCards empties this list and leaves the
    // pool whole.
    std::vector<Handle<DepotCrewCardViewPresenter>> shown;
};

}  // namespace brinehold
