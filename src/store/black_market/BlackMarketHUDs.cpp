/*
 * Runs the two views that a black market entity can have on the island. The idle one shows one of
 * three nodes for the market's state and redraws itself on a state change or a level load. The
 * other one reacts to selection: it opens the market panel, or falls back to the idle view while
 * the player's level is too low. Both read and write the state on the entity's own component, so
 * an event without data is enough to bring the idle view up to date.
 */
#include "store/black_market/BlackMarketHUDs.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/trade/BlackMarketSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "store/black_market/BlackMarketViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/black_market_panel.h"

namespace brinehold {

REGISTER_SCRIPT(BlackMarketIdleHUD);
REGISTER_SCRIPT(BlackMarketHUD);

namespace {

std::string WronglyAssigned(const GameEntity& entity) {
    return "Entity with object id: " + entity.objectId() + " is wrongly assigned to the black market hud.";
}

}  // namespace

void BlackMarketIdleHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (!owner || !owner->hasBlackMarket()) {
        return;
    }
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_BLACK_MARKET_STATE_CHANGED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    // The events tell of later changes only, so the present state is drawn by hand.
    ShowState();
}

void BlackMarketIdleHUD::CleanUp() {
    // Subscriptions are kept per payload type, so both have to be ended.
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    HUD_Object::CleanUp();
}

void BlackMarketIdleHUD::ShowState() {
    if (!entity || !entity->hasBlackMarket()) {
        return;
    }
    const BlackMarketState state = entity->blackMarket().state;
    switch (state) {
        case BlackMarketState::Locked:
            requiredLevel->SetText(ToText(blackMarketSystem->BlackMarketUnlockLevel()));
            break;
        case BlackMarketState::Idle:
        case BlackMarketState::NewItemReady:
            break;
        default:
            // Thrown before a node is switched, so the view keeps its last look.
            throw ArgumentError(Format("The black market state {0} is out of range", static_cast<int>(state)));
    }
    // Exactly one of the three is active: `Idle` gives false, true, false.
    locked->SetActive(state == BlackMarketState::Locked);
    idle->SetActive(state == BlackMarketState::Idle);
    ready->SetActive(state == BlackMarketState::NewItemReady);
}

void BlackMarketHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // Requires a non-null `owner`, unlike the idle view, which accepts null.
    if (!owner->hasBlackMarket()) {
        ErrorReporting::RecordException("Black Market: HUD Setup", WronglyAssigned(*owner));
        return;
    }
    // With an unlock level of 5, a player at level 4 gets the idle view and one at level 5 the
    // panel.
    if (progression->GetRuntimeProgressionData()->pirateLevel < blackMarketSystem->BlackMarketUnlockLevel()) {
        objectSelector->ShowIdleHUDForEntity(owner);
        return;
    }
    AnalyticTracker::SendUiEvent("open_black_market", "black_market");
    // Set before the event is fired, because listeners read the state from the component. Opening
    // the market thus also ends `NewItemReady`.
    owner->blackMarket().state = BlackMarketState::Idle;
    blackMarketSystem->FireBlackMarketStateUpdateEvent();
    blackMarketSystem->SetGridObjectViewState(owner);
    guiService->ChangeState(Constants::GUI_STATE_ID_BLACK_MARKET_PANEL);
    if (const auto panel = guiService->OpenPanelView<BlackMarketViewPresenter>(Constants::PANEL_ID_BLACK_MARKET)) {
        panel->SetData(owner);
    }
}

}  // namespace brinehold
