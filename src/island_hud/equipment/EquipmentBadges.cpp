#include "island_hud/equipment/EquipmentBadges.h"

#include <string>

#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"
#include "ui/panel_ids/fort_arena_lose_panel.h"
#include "ui/panel_ids/fort_arena_win_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentIdleHudPresenter);
REGISTER_SCRIPT(ExtensionEquippedHUD);
REGISTER_SCRIPT(EquipmentInfoPanelViewPresenter);

namespace {

/// Panels of battles, which hold the game clock themselves.
constexpr const char* ClockHoldingPanels[] = {
    Constants::PANEL_FORT_ARENA_WIN,     Constants::PANEL_FORT_ARENA_LOSE,     Constants::PANEL_FORT_ARENA_ENTER,
    Constants::PANEL_SKIRMISH_WIN_PANEL, Constants::PANEL_SKIRMISH_LOSE_PANEL, Constants::PANEL_SKIRMISH_ENTER_PANEL};

}  // namespace

bool ExtensionEquippedHUD::IsOnExtension(const GameEntity& entity) {
    return entity.hasGrid() && !entity.grid().cells.empty() && entity.grid().pivot &&
           entity.grid().pivot->typeId() == Constants::TILE_EXTENSION_ID;
}

void ExtensionEquippedHUD::UpdateHUD() {
    if (!entity) {
        return;
    }
    const bool mounted = IsOnExtension(*entity);
    equipped->SetActive(mounted);
    notEquipped->SetActive(!mounted);
}

void EquipmentIdleHudPresenter::UpdateHUD() {
    if (!entity || !Container->ActiveSelf() || !entity->hasOrderList()) {
        return;
    }
    const bool mounted = ExtensionEquippedHUD::IsOnExtension(*entity);
    const OrderListComponent& list = entity->orderList();
    const bool isOrder = list.currentState == OrderListState::Order;
    // Mounted, its upgrade is counted on the ship's own arrow while that shows.
    const bool folded = isOrder && mounted && deck.ShipStandsForThem();
    const bool evolving = entity->hasGridEquipment() && entity->gridEquipment().IsEvolving;
    fillingState->SetActive(isOrder && !folded && !evolving);
    evolutionState->SetActive(isOrder && !folded && evolving);
    fillingImage->SetFillAmount(list.GetFillPercentage());
    deck.ShowWhose(*whose, *entity, fillingState->ActiveSelf());
    completeState->SetActive(list.currentState == OrderListState::CompleteReady);
    upgradingState->SetActive(list.currentState == OrderListState::UnderCompletion);
    // One badge an object: the anchor only where no other shows.
    const bool showsBadge = fillingState->ActiveSelf() || evolutionState->ActiveSelf() || completeState->ActiveSelf() ||
                            upgradingState->ActiveSelf();
    equippedState->SetActive(mounted && !showsBadge);
    unequippedState->SetActive(!mounted && !showsBadge);
    // An arrow or a check is the object's own, and is drawn over whatever lies behind it: what is let go on it is meant
    // for the object, and a tap on it opens the object's card. The anchor alone gives way to what is under it.
    tapsOwner = showsBadge;
}

void EquipmentInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
}

void EquipmentInfoPanelViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_EQUIPMENT_INFO);
    for (const char* panel : ClockHoldingPanels) {
        if (guiService->IsPanelOpen(panel)) {
            return;
        }
    }
    GameTimeSystem::Resume();
}

}  // namespace brinehold
