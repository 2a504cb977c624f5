/*
 * Runs the figurehead tab, where one piece at most is mounted and the upper row holds either its
 * card or an empty slot. A press on a card comes back through the handlers added when the card was
 * made. Mounting takes one of three paths: a live piece moves onto a free cell, a piece changes
 * places with the mounted one, or a saved piece is rebuilt on the ship. Each path, like
 * unmounting, must keep the grid, the record's LevelLocatedId, ActiveFigurehead, the cards and the
 * ship's picture in step, then refresh the boosts and tell the listeners.
 */
#include "management_ui/figurehead/FigureheadManagementPanelViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "management_ui/equipment/EquipmentEmptySlotViewPresenter.h"
#include "management_ui/equipment/EquipmentLocation.h"
#include "management_ui/figurehead/FigureheadCardViewPresenter.h"
#include "management_ui/shell/CardMove.h"
#include "management_ui/shell/PieceMoves.h"
#include "platform/core/Lists.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/figurehead_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(FigureheadManagementPanelViewPresenter);

// The cell types on which a figurehead can be mounted; both searches for a free mounting cell use
// this list.
std::vector<std::string> FigureheadManagementPanelViewPresenter::GetTypeCellsForFigurehead() {
    return {Constants::TILE_FIGUREHEAD_ID};
}

void FigureheadManagementPanelViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] { InfoButtonHandler(); });
}

// Can be called again at any time, since CleanUp first lets go of the cards and slot of the last
// call.
void FigureheadManagementPanelViewPresenter::Setup() {
    CleanUp();
    // Runs before ActiveFigurehead is read below, as that decides between card and slot. Opening
    // the tab mounts nothing, so the boosts are left alone; the paths that mount or unmount pass
    // true.
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/false);
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    if (ship->ActiveFigurehead) {
        activeFigureheadCardViewPresenter = SetupFigureheadCardViewPresenter(ship->ActiveFigurehead, true);
    } else {
        figureheadEmptySlotViewPresenter = SetupFigureheadEmptySlotViewPresenter();
    }
    // The test picks out the mounted piece by UniqueId, since two figureheads can share an Id.
    // With nothing mounted it is false for each record.
    const Records available = EquipmentLocation::Unmounted(
        *runtimePlayerDataService->GetRuntimePlayerData(), ship->AvailableFigureheads, Pieces(),
        Constants::TILE_FIGUREHEAD_ID, [active = ship->ActiveFigurehead](const Ref<RuntimeShipEquipmentData>& record) {
            return active && record->UniqueId == active->UniqueId;
        });
    for (const Ref<RuntimeShipEquipmentData>& record : available) {
        availableFigureheadCardViewPresenters.push_back(SetupFigureheadCardViewPresenter(record, false));
    }
    ShowWhetherAnyIsSpare();
}

// Must follow a change in the number of spare cards. A swap takes one card out of the list and
// puts one in, so it does not call this.
void FigureheadManagementPanelViewPresenter::ShowWhetherAnyIsSpare() {
    noFigureheadsSpare->SetActive(availableFigureheadCardViewPresenters.empty());
}

// Makes a card in the upper or lower row by isActive. Both handlers are added whichever row it
// starts in, because the same card changes rows when it is mounted or unmounted.
FigureheadManagementPanelViewPresenter::Card FigureheadManagementPanelViewPresenter::SetupFigureheadCardViewPresenter(
    const Ref<RuntimeShipEquipmentData>& record, bool isActive) {
    const Handle<Node> row = isActive ? activeFigureheadContainerTransform : availableFigureheadContainerTransform;
    const Card card =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_FIGUREHEAD_CARD_COMPONENT, row)
            ->GetScript<FigureheadCardViewPresenter>();
    card->SetupFront(record, isActive);
    card->AddEquipHandler(this, "EquipFigurehead", [this](const Card& pressed) { EquipFigurehead(pressed); });
    card->AddUnequipHandler(this, "UnequipFigurehead", [this](const Card& pressed) { UnequipFigurehead(pressed); });
    return card;
}

Handle<EquipmentEmptySlotViewPresenter>
FigureheadManagementPanelViewPresenter::SetupFigureheadEmptySlotViewPresenter() {
    return GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_FIGUREHEAD_EMPTY_SLOT_COMPONENT,
                                      activeFigureheadContainerTransform)
        ->GetScript<EquipmentEmptySlotViewPresenter>();
}

PieceTabViewPresenter::Entities FigureheadManagementPanelViewPresenter::Pieces() const {
    return sceneSystem->GetAllEntitiesWithType(Constants::OBJECT_TYPE_FIGUREHEAD);
}

// The free slot is tried first, and that attempt does the whole job when it returns true.
// Otherwise a mounted piece means a swap, and an empty bow means the piece may have to come from a
// saved level.
void FigureheadManagementPanelViewPresenter::EquipFigurehead(const Card& card) {
    if (!card || TrySwapAvailableWithEmptySlot(card)) {
        return;
    }
    if (runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead && activeFigureheadCardViewPresenter) {
        SwapEquipments(card);
    } else {
        EquipFromSaveFile(card);
    }
}

// Handles a piece that stands on a loaded grid while the slot is empty. False means that nothing
// was changed, so the caller can try another path.
bool FigureheadManagementPanelViewPresenter::TrySwapAvailableWithEmptySlot(const Card& card) {
    const Ref<RuntimeShipEquipmentData> record = card->GetShipFigureheadData();
    // The move is the last test because it acts on the grid: it must not run unless there is a
    // slot to fill and the piece is live.
    if (!figureheadEmptySlotViewPresenter || !IsLive(*record) ||
        !pieceMoves.MoveOntoFreeCell(Pieces(), *record, GetTypeCellsForFigurehead())) {
        return false;
    }
    UpdateShipVisuals(record);
    // The card names where the piece lies, so it is moved aboard before its front is shown.
    record->LevelLocatedId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
    TakeEmptySlot(card);
    runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead = record;
    // Hidden before the handle is dropped, since CleanUp hides the slot through this member and
    // could no longer reach it.
    figureheadEmptySlotViewPresenter->SetActive(false);
    figureheadEmptySlotViewPresenter = nullptr;
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/true);
    onActiveFigureheadChanged.Invoke();
    return true;
}

// Moves the card from the spare list into the slot's place. The slot must still be set, and the
// record must already name the ship's level, because SetupFront shows where the piece lies.
void FigureheadManagementPanelViewPresenter::TakeEmptySlot(const Card& card) {
    Lists::RemoveFirst(availableFigureheadCardViewPresenters, card);
    ShowWhetherAnyIsSpare();
    activeFigureheadCardViewPresenter = card;
    // The slot's index is read while it is still in the row; detaching it afterwards leaves its
    // place to the card.
    AnimateToPosition(card, figureheadEmptySlotViewPresenter->GetNode().SiblingIndex(), true);
    figureheadEmptySlotViewPresenter->GetNode().SetParent(nullptr, false);
    card->SetupFront(card->GetShipFigureheadData(), true, card->GetFigureheadData());
}

// Trades the mounted piece for a spare one, either on the loaded grids or against a saved level.
void FigureheadManagementPanelViewPresenter::SwapEquipments(const Card& availableCard) {
    // A copy, because the member is pointed at the other card below.
    const Card activeCard = activeFigureheadCardViewPresenter;
    const Ref<RuntimeShipEquipmentData> available = availableCard->GetShipFigureheadData();
    const Ref<RuntimeShipEquipmentData> active = activeCard->GetShipFigureheadData();
    const bool live = IsLive(*available);
    // Searched before any LevelLocatedId changes. A piece that is neither live nor found in a save
    // ends the swap here, with cards and records untouched.
    const std::optional<PieceMoves::Saved> saved = live ? std::nullopt : pieceMoves.FindSaved(*available);
    if (!live && !saved) {
        return;
    }
    Lists::RemoveFirst(availableFigureheadCardViewPresenters, availableCard);
    availableFigureheadCardViewPresenters.push_back(activeCard);
    activeFigureheadCardViewPresenter = availableCard;
    // Taken before the first card moves, so that the unmounted card can go to the place the other
    // one left.
    const int availableIndex = availableCard->GetNode().SiblingIndex();
    AnimateToPosition(availableCard, activeCard->GetNode().SiblingIndex(), true);
    AnimateToPosition(activeCard, availableIndex, false);
    // Each piece takes the other's place before the cards show where they lie.
    active->LevelLocatedId = available->LevelLocatedId;
    // Comes second because it overwrites the level that the line before copies. With the spare
    // piece on level A and the ship's level S, the mounted piece ends with A and the spare with S;
    // the other way round both would end with S.
    available->LevelLocatedId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
    availableCard->SetupFront(available, true, availableCard->GetFigureheadData());
    activeCard->SetupFront(active, false, activeCard->GetFigureheadData());
    if (live) {
        pieceMoves.SwapOnGrid(Pieces(), *available, *active);
    } else {
        pieceMoves.SwapWithSaved(Pieces(), *active, *saved);
    }
    UpdateShipVisuals(available);
    runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead = available;
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/true);
    if (!live) {
        // By now the unmounted piece names the level that the other one came from, which is the
        // saved level that has to be stored.
        pieceMoves.StoreOtherLevel(active->LevelLocatedId, saved->level);
    }
    onActiveFigureheadChanged.Invoke();
}

// Rebuilds a piece from a saved level on a free mounting cell. The tests come before TakeOut, so a
// piece that is live, not found or without a cell leaves the save and the cards as they were.
void FigureheadManagementPanelViewPresenter::EquipFromSaveFile(const Card& card) {
    const Ref<RuntimeShipEquipmentData> record = card->GetShipFigureheadData();
    // A piece of a loaded level stands on its grid; the level's record may still hold it from its last save, and
    // rebuilding it from there would make two.
    if (IsLive(*record)) {
        return;
    }
    // A copy of the old level's id: the record is pointed at the ship's level below, but
    // StoreOtherLevel still needs the old one.
    const std::string levelId = record->LevelLocatedId;
    const std::optional<PieceMoves::Saved> saved = pieceMoves.FindSaved(*record);
    if (!saved || !figureheadEmptySlotViewPresenter) {
        return;
    }
    const Ref<GameEntity> pivot = gridService->GetFreeCell(GetTypeCellsForFigurehead());
    if (!pivot) {
        return;
    }
    pieceMoves.TakeOut(*saved, pivot);
    // Keeps hold of the slot, as the member is cleared before the slot is hidden.
    const Handle<EquipmentEmptySlotViewPresenter> slot = figureheadEmptySlotViewPresenter;
    record->LevelLocatedId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
    TakeEmptySlot(card);
    figureheadEmptySlotViewPresenter = nullptr;
    UpdateShipVisuals(record);
    runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead = record;
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/true);
    slot->SetActive(false);
    pieceMoves.StoreOtherLevel(levelId, saved->level);
    onActiveFigureheadChanged.Invoke();
}

// Takes the mounted piece off the bow and sets it down where its footprint fits. All tests come
// before the first change, so a refusal leaves it mounted.
void FigureheadManagementPanelViewPresenter::UnequipFigurehead(const Card& card) {
    if (!card || !activeFigureheadCardViewPresenter) {
        return;
    }
    const Ref<RuntimeShipEquipmentData> record = card->GetShipFigureheadData();
    const auto footprint = pieceMoves.FootprintOf(record->Id);
    // The search for a cell runs only if there is free space at all; a null pivot covers both
    // failures.
    const Ref<GameEntity> pivot = gridService->HasFreeSpace(PieceMoves::GetTypeCellsForUnequip(), footprint)
                                      ? pieceMoves.PutDownCell(footprint)
                                      : nullptr;
    const Ref<GameEntity> entity = EntityOf(*record);
    if (!pivot || !entity) {
        factoryGui->DisplayFloatingTextScreenPos(Localization::Translate("General/NoSpace"),
                                                 card->GetNode().Position());
        return;
    }
    // The piece leaves its mounting cell before it is set on the new one.
    gridService->DeAttach(entity);
    gridService->SetEntityOn(entity, pivot, true);
    UpdateShipVisuals(nullptr);
    availableFigureheadCardViewPresenters.push_back(card);
    ShowWhetherAnyIsSpare();
    activeFigureheadCardViewPresenter = nullptr;
    // The card goes to the front of the lower row although it is last in the list, so the list's
    // order is not the order on screen.
    AnimateToPosition(card, 0, false);
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // A ship tile puts the piece on the ship's level, any other tile on the current one. This is
    // set before SetupFront, which shows the place.
    record->LevelLocatedId =
        pivot->typeId() == Constants::TILE_SHIP_ID ? player->currentShipLevelId : player->currentLevelId;
    card->SetupFront(record, false, card->GetFigureheadData());
    runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead = nullptr;
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/true);
    onActiveFigureheadChanged.Invoke();
    figureheadEmptySlotViewPresenter = SetupFigureheadEmptySlotViewPresenter();
}

// Draws the given figurehead on the bow, or clears the picture for null. Without a ship in view, a
// bow node or a sprite renderer it does nothing, so the callers need no test of their own.
void FigureheadManagementPanelViewPresenter::UpdateShipVisuals(
    const Ref<RuntimeShipEquipmentData>& shipFigureheadData) {
    const auto ships =
        Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::Ship, GameMatcher::View));
    if (ships.empty()) {
        return;
    }
    // The first ship found is the one that is drawn on.
    const Handle<Node> bow = (*ships.begin())->GetPivot(Constants::FIGUREHEAD_SHIP_TRANSFORM_MAP_ID);
    const Handle<SpriteRenderer> picture = bow ? bow->GetScript<SpriteRenderer>() : nullptr;
    if (!picture) {
        return;
    }
    if (!shipFigureheadData) {
        picture->sprite = nullptr;
        return;
    }
    bow->SetActive(true);
    const Ref<FigureheadData> data = dataProviderSystem->GetFigureheadData(shipFigureheadData->Id);
    // A figurehead without data clears the picture, so that the last piece's sprite does not
    // linger.
    picture->sprite = data ? spriteAtlasService->GetSprite(data->shipSprite) : nullptr;
}

// Moves the card to the row it is headed for: isEquipping picks the upper row, otherwise the lower
// one, and childIndex is the place in that row.
void FigureheadManagementPanelViewPresenter::AnimateToPosition(const Card& card, int childIndex, bool isEquipping) {
    CardMove::AnimateToPosition(
        &card->GetNode(), card->GetFigureheadCardContainer(),
        isEquipping ? activeFigureheadContainerTransform : availableFigureheadContainerTransform, childIndex);
}

void FigureheadManagementPanelViewPresenter::InfoButtonHandler() {
    guiService->OpenPanelView(Constants::PANEL_ID_FIGUREHEAD_INFO_PANEL);
    AnalyticTracker::SendUiEvent("figurehead_info_button", "management_panel");
}

// Lets go of the slot and the cards and clears the members, so Setup can start from an empty tab.
// The pieces and the saved records are not touched.
void FigureheadManagementPanelViewPresenter::CleanUp() {
    if (figureheadEmptySlotViewPresenter) {
        figureheadEmptySlotViewPresenter->SetActive(false);
    }
    figureheadEmptySlotViewPresenter = nullptr;
    // Owner and names must match those used in SetupFigureheadCardViewPresenter, or the handlers
    // would stay on the card.
    const auto letGo = [this](const Card& card) {
        card->CleanUp();
        card->RemoveEquipHandler(this, "EquipFigurehead");
        card->RemoveUnequipHandler(this, "UnequipFigurehead");
    };
    // The mounted card is in no list, so it is let go and hidden by hand, while the spare ones go
    // through ReleaseComponents with the same step.
    if (activeFigureheadCardViewPresenter) {
        letGo(activeFigureheadCardViewPresenter);
        activeFigureheadCardViewPresenter->SetActive(false);
    }
    activeFigureheadCardViewPresenter = nullptr;
    GameUtils::ReleaseComponents(availableFigureheadCardViewPresenters, letGo);
}

}  // namespace brinehold
