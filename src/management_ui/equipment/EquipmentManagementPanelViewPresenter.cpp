/*
 * Shows the mounted pieces, the free slots and the spare pieces as cards, and moves pieces between
 * the ship and wherever else they lie. `Setup` rebuilds the cards from the ship's records and the
 * grid; after that, each equip, swap or unequip updates them in place. A move has to keep several
 * things in step: the piece on the grid or in a saved level, its `LevelLocatedId`, the ship's
 * `ActiveEquipments`, and the card lists with their rows. `PieceMoves` handles the grid and saved
 * levels, while this class keeps the records and cards matched to them.
 */
#include "management_ui/equipment/EquipmentManagementPanelViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/utils/ScreenUtils.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "management_ui/equipment/EquipmentEmptySlotViewPresenter.h"
#include "management_ui/equipment/EquipmentInfoManagementPanelViewPresenter.h"
#include "management_ui/equipment/EquipmentLocation.h"
#include "management_ui/shell/CardMove.h"
#include "management_ui/shell/PieceMoves.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollList.h"
#include "store/shop/ShopItemPanelSystem.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentManagementPanelViewPresenter);

namespace {

constexpr char ManagementSource[] = "management_panel";
constexpr char ArmourTypeId[] = "armor";
constexpr char NoSpaceTerm[] = "General/NoSpace";
constexpr char CantUnequipTerm[] = "General/CantUnequip";
/// With every slot taken the refusal names the slots and the way to free one, which is to unmount a piece there.
constexpr char SlotsTakenTerm[] = "General/SlotsTaken";
/// The row scrolls to a newly mounted piece once it holds more than this many.
constexpr std::size_t RowInView = 6;
constexpr float ScrollDelay = 0.1f;

// A piece is identified by object id and unique id together, as in `EquipmentLocation::RecordOf`.
bool SamePiece(const RuntimeShipEquipmentData& record, const std::string& id, std::uint64_t uniqueId) {
    return record.Id == id && record.UniqueId == uniqueId;
}

}  // namespace

// The cell types a piece may be mounted on. Both the move from a loaded level and the one from a
// saved level look for their free cell with this list.
std::vector<std::string> EquipmentManagementPanelViewPresenter::GetTypeCellsForEquip() {
    return {Constants::TILE_EXTENSION_ID};
}

void EquipmentManagementPanelViewPresenter::Awake() {
    moreEquipmentButton->onClick.Add(this, [this] { OnMoreEquipmentButton(); });
    equipmentInfoManagementPanelViewPresenter->AddOnBackHandler(
        this, "OnEquipmentInfoPanelBack", [this](const Card& card) { OnEquipmentInfoPanelBack(card); });
}

// Can be called repeatedly: the old cards are released first, then both rows are built again from
// current data.
void EquipmentManagementPanelViewPresenter::Setup() {
    CleanUp();
    runtimePlayerData = runtimePlayerDataService->GetRuntimePlayerData();
    runtimeShipData = runtimeShipDataService->GetRuntimeShipData();
    // Has to come before the reads below: the mounted cards, the number of free slots and the
    // filter for spare pieces all depend on `ActiveEquipments`.
    runtimeShipDataService->RefreshActiveEquipment();

    const auto byKey = [this](const Ref<RuntimeShipEquipmentData>& a, const Ref<RuntimeShipEquipmentData>& b) {
        return EquipmentSortingPredicate(a) < EquipmentSortingPredicate(b);
    };
    // Sorts a copy, so the ship's own list keeps its order. The sort is stable, and pieces with
    // equal keys stay in the order of the list.
    Records active = runtimeShipData->ActiveEquipments;
    std::ranges::stable_sort(active, byKey);
    for (const Ref<RuntimeShipEquipmentData>& record : active) {
        activeEquipmentCardViewPresenters.push_back(SetupEquipmentCardViewPresenter(record, true));
    }
    // One empty card for each mounting cell without a piece: 4 cells and 3 mounted pieces give
    // one. The sizes are cast to int so that more pieces than cells gives a negative number and no
    // cards, where an unsigned subtraction would wrap round to a huge count.
    const int slots = static_cast<int>(gridService->GetAllCellsWithTypeId(Constants::TILE_EXTENSION_ID).size());
    for (int free = slots - static_cast<int>(runtimeShipData->ActiveEquipments.size()); free > 0; --free) {
        equipmentEmptySlotViewPresenters.push_back(SetupEquipmentEmptySlotViewPresenter());
    }

    // Besides listing the spare pieces, this call may correct the `LevelLocatedId` of records, so
    // it runs before the cards are set up from them.
    Records available =
        EquipmentLocation::Unmounted(*runtimePlayerData, runtimeShipData->AvailableEquipments, Pieces(),
                                     Constants::TILE_EXTENSION_ID, [this](const Ref<RuntimeShipEquipmentData>& record) {
                                         return Lists::Contains(runtimeShipData->ActiveEquipments, record);
                                     });
    std::ranges::stable_sort(available, byKey);
    for (const Ref<RuntimeShipEquipmentData>& record : available) {
        availableEquipmentCardViewPresenters.push_back(SetupEquipmentCardViewPresenter(record, false));
    }
    moreEquipmentSceneObject->SetActive(shopItemPanelSystem->IsUIEnabled());
    RefreshEquipmentCount();
}

// Creates a card in the row that fits its state and subscribes to its buttons. The handler names
// must stay the same as those in `CleanUp`, which removes them by owner and name. The card keeps
// these handlers when it changes rows, so a move does not subscribe again.
EquipmentManagementPanelViewPresenter::Card EquipmentManagementPanelViewPresenter::SetupEquipmentCardViewPresenter(
    const Ref<RuntimeShipEquipmentData>& record, bool isActive) {
    const Handle<Node> row = isActive ? activeEquipmentsContainerTransform : availableEquipmentsContainerTransform;
    const Card card = GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_EQUIPMENT_CARD_COMPONENT, row)
                          ->GetScript<EquipmentCardViewPresenter>();
    card->SetupFront(record, isActive);
    card->AddEquipHandler(this, "EquipEquipment", [this](const Card& pressed) { EquipEquipment(pressed); });
    card->AddUnequipHandler(this, "UnequipEquipment", [this](const Card& pressed) { UnequipEquipment(pressed); });
    card->AddInfoHandler(this, "OnInfoButton", [this](const Card& pressed) { OnInfoButton(pressed); });
    return card;
}

Handle<EquipmentEmptySlotViewPresenter> EquipmentManagementPanelViewPresenter::SetupEquipmentEmptySlotViewPresenter() {
    return GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_EQUIPMENT_EMPTY_SLOT_COMPONENT,
                                      activeEquipmentsContainerTransform)
        ->GetScript<EquipmentEmptySlotViewPresenter>();
}

// The key for sorting a row, where the lowest comes first: new pieces, then higher rarity, then
// guns before armour, then higher level. A new gun with rarity value 2 and level 3 gets -100000 -
// 20000 - 1000 - 3 = -121003; the same gun once seen gets -21003, and a seen armour of that rarity
// and level -19003. The gap of 2000 between gun and armour stays below the 10000 of one rarity
// step, so kind never outweighs rarity. A piece without table data sorts as a gun of rarity 0.
float EquipmentManagementPanelViewPresenter::EquipmentSortingPredicate(const Ref<RuntimeShipEquipmentData>& record) {
    const Ref<EquipmentData> data = dataProviderSystem->GetEquipmentData(record->Id);
    const float fresh = runtimeShipDataService->IsNewEquipment(record) ? -100000.0f : 0.0f;
    const int rarity = data ? static_cast<int>(data->rarity) : 0;
    const float kind = data && data->type == EquipmentType::Armor ? 1000.0f : -1000.0f;
    return fresh - static_cast<float>(10000 * rarity) + kind - static_cast<float>(record->Level);
}

// Builds a new list at each call, so every move works on the entities that the scene holds at that
// moment.
PieceTabViewPresenter::Entities EquipmentManagementPanelViewPresenter::Pieces() const {
    // Armour has a type of its own in the tables, and is mounted like a gun.
    Entities entities = sceneSystem->GetAllEntitiesWithType(Constants::WEAPON_TYPE_ID);
    Lists::AddRange(entities, sceneSystem->GetAllEntitiesWithType(ArmourTypeId));
    return entities;
}

// Tries the ways to mount a piece in order. A piece on a loaded level goes straight to a free
// slot. If that fails and the ship has a single slot with a card in it, the two pieces trade
// places. Otherwise, with a slot still free, the piece is fetched from its saved level. With 4 of
// 4 slots taken, the player gets a message and nothing moves.
void EquipmentManagementPanelViewPresenter::EquipEquipment(const Card& card) {
    if (!card) {
        return;
    }
    if (TrySwapAvailableWithEmptySlot(card)) {
        ExecuteOnEquipCommand(card->GetEquipmentData());
        RefreshEquipmentCount();
        return;
    }
    const auto slots = gridService->GetAllCellsWithTypeId(Constants::TILE_EXTENSION_ID).size();
    // With a single slot the choice of what to replace is clear, so the mounted piece is swapped
    // out and the slot does not count as full.
    if (slots == 1 && !activeEquipmentCardViewPresenters.empty()) {
        ExecuteOnEquipCommand(card->GetEquipmentData());
        SwapEquipments(card, activeEquipmentCardViewPresenters.front());
    } else if (gridService->GetAllEquippedEquipment().size() < slots) {
        ExecuteOnEquipCommand(card->GetEquipmentData());
        EquipFromSaveFile(card);
    } else {
        // The number of slots goes into the placeholder of the translated sentence, which is why
        // this calls `ShowWords` and not `ShowNoSpace`.
        ShowWords(card, Format(Localization::Translate(SlotsTakenTerm), slots));
    }
    RefreshEquipmentCount();
}

// Returns false, with cards and records untouched, when the piece is not on a loaded level, no
// empty card is left or the move on the grid fails.
bool EquipmentManagementPanelViewPresenter::TrySwapAvailableWithEmptySlot(const Card& card) {
    const Ref<RuntimeShipEquipmentData> record = card->GetShipEquipmentData();
    // The order of the tests matters: `MoveOntoFreeCell` changes the grid, so it runs only once
    // the other two have passed. `FinishEquipping` needs an empty card, and without that test a
    // piece could move on the grid with no slot card to take.
    if (!IsLive(*record) || equipmentEmptySlotViewPresenters.empty() ||
        !pieceMoves.MoveOntoFreeCell(Pieces(), *record, GetTypeCellsForEquip())) {
        return false;
    }
    if (card->GetEquipmentData()) {
        UpdateQuests(*card->GetEquipmentData());
    }
    FinishEquipping(card);
    return true;
}

// The part shared by both ways into a free slot: it turns a spare card into a mounted one and
// updates the record and the ship's list. The callers put the piece on the grid first and make
// sure that an empty card exists, since `front()` on an empty list is undefined.
void EquipmentManagementPanelViewPresenter::FinishEquipping(const Card& card) {
    const Ref<RuntimeShipEquipmentData> record = card->GetShipEquipmentData();
    const Handle<EquipmentEmptySlotViewPresenter> slot = equipmentEmptySlotViewPresenters.front();
    equipmentEmptySlotViewPresenters.erase(equipmentEmptySlotViewPresenters.begin());
    Lists::RemoveFirst(availableEquipmentCardViewPresenters, card);
    activeEquipmentCardViewPresenters.push_back(card);
    // The card takes the place of the empty slot in the row, so the slot's index is read before
    // the slot is detached from its parent.
    AnimateToPosition(card, slot->GetNode().SiblingIndex(), true);
    slot->GetNode().SetParent(nullptr, false);
    // The card names where the piece lies, so it is moved aboard before its front is shown.
    record->LevelLocatedId = runtimePlayerData->currentShipLevelId;
    card->SetupFront(record, true, card->GetEquipmentData());
    AnalyticTracker::TrackWeapon("add_equipment_to_ship", runtimePlayerData->currentLevelId, record->Id, record->Level,
                                 ManagementSource, std::nullopt, "");
    runtimeShipData->ActiveEquipments.push_back(record);
    slot->SetActive(false);
    onActiveEquipmentChanged.Invoke();
    // The new piece is already counted here, so with a limit of 6 the seventh mounted piece is the
    // first that makes the row scroll.
    if (runtimeShipData->ActiveEquipments.size() > RowInView) {
        ScrollTo(card);
    }
}

// The call is delayed, and the card may be gone by then, for instance when `CleanUp` has released
// it. The handle is therefore captured by value and tested again before use.
void EquipmentManagementPanelViewPresenter::ScrollTo(const Card& card) {
    GameUtils::DelayedCall(
        this, ScrollDelay,
        [this, card] {
            if (card) {
                Utils::ScrollToTargetX(*activeEquipmentsScrollRect, *card->GetScript<RectTransform>());
            }
        },
        /*ignoreTimeScale=*/true);
}

// Trades a spare piece for a mounted one. The cards are taken by value on purpose: the caller
// passes `front()` of the active list, and a reference to it would name another element, or none,
// once the card is removed from that list below.
void EquipmentManagementPanelViewPresenter::SwapEquipments(Card availableCard, Card activeCard) {
    const Ref<RuntimeShipEquipmentData> available = availableCard->GetShipEquipmentData();
    const Ref<RuntimeShipEquipmentData> active = activeCard->GetShipEquipmentData();
    // Remembered now because the spare piece's label is overwritten further down; asked again
    // after that, `IsLive` would find the ship's level and answer true. The saved piece is looked
    // up here too, so that a failed search returns before anything has changed.
    const bool live = IsLive(*available);
    const std::optional<PieceMoves::Saved> saved = live ? std::nullopt : pieceMoves.FindSaved(*available);
    if (!live && !saved) {
        return;
    }

    Lists::RemoveFirst(availableEquipmentCardViewPresenters, availableCard);
    Lists::RemoveFirst(activeEquipmentCardViewPresenters, activeCard);
    availableEquipmentCardViewPresenters.push_back(activeCard);
    activeEquipmentCardViewPresenters.push_back(availableCard);
    // Read before the first card moves, as the move changes its index. A spare card at 2 and a
    // mounted card at 0 end with the spare one at 0 of the active row and the other at 2 of the
    // available row.
    const int availableIndex = availableCard->GetNode().SiblingIndex();
    AnimateToPosition(availableCard, activeCard->GetNode().SiblingIndex(), true);
    AnimateToPosition(activeCard, availableIndex, false);
    // Each piece takes the other's place before the cards show where they lie.
    active->LevelLocatedId = available->LevelLocatedId;
    // Must follow the line above. With the spare piece on island A and the mounted one on ship S,
    // they end on S and A; in the reverse order both would be labelled S.
    available->LevelLocatedId = runtimePlayerData->currentShipLevelId;
    availableCard->SetupFront(available, true, availableCard->GetEquipmentData());
    activeCard->SetupFront(active, false, activeCard->GetEquipmentData());

    AnalyticTracker::TrackWeapon("add_equipment_to_ship", runtimePlayerData->currentLevelId, available->Id,
                                 available->Level, ManagementSource, std::nullopt, "");
    AnalyticTracker::TrackWeapon("remove_equipment_from_ship", runtimePlayerData->currentLevelId, active->Id,
                                 active->Level, ManagementSource, std::nullopt, "");
    // Two loaded pieces trade cells on the grid. Otherwise the mounted piece is exchanged with the
    // spare one found in the saved level.
    if (live) {
        pieceMoves.SwapOnGrid(Pieces(), *available, *active);
    } else {
        pieceMoves.SwapWithSaved(Pieces(), *active, *saved);
    }
    if (availableCard->GetEquipmentData()) {
        UpdateQuests(*availableCard->GetEquipmentData());
    }
    runtimeShipData->ActiveEquipments.push_back(available);
    Lists::RemoveFirst(runtimeShipData->ActiveEquipments, active);
    // By now the unmounted piece carries the spare one's former label, so `active->LevelLocatedId`
    // is the id of the saved level that was changed.
    if (!live) {
        pieceMoves.StoreOtherLevel(active->LevelLocatedId, saved->level);
    }
    onActiveEquipmentChanged.Invoke();
    RefreshEquipmentCount();
}

// Mounts a piece that lies on a level that is not loaded. The saved piece, an empty card and a
// free cell are all checked before `TakeOut`, so a failed check returns with cards and records as
// they were.
void EquipmentManagementPanelViewPresenter::EquipFromSaveFile(const Card& card) {
    const Ref<RuntimeShipEquipmentData> record = card->GetShipEquipmentData();
    // A piece of a loaded level stands on its grid; the level's record may still hold it from its last save, and
    // rebuilding it from there would make two.
    if (IsLive(*record)) {
        return;
    }
    // A copy, because `FinishEquipping` relabels the record with the ship's level, and the old id
    // is still needed to store the level that the piece came from.
    const std::string levelId = record->LevelLocatedId;
    const std::optional<PieceMoves::Saved> saved = pieceMoves.FindSaved(*record);
    if (!saved || equipmentEmptySlotViewPresenters.empty()) {
        return;
    }
    const Ref<GameEntity> pivot = gridService->GetFreeCell(GetTypeCellsForEquip());
    if (!pivot) {
        return;
    }
    pieceMoves.TakeOut(*saved, pivot);
    FinishEquipping(card);
    pieceMoves.StoreOtherLevel(levelId, saved->level);
    // Equipment tasks count this piece too, now that it stands in its slot.
    if (card->GetEquipmentData()) {
        UpdateQuests(*card->GetEquipmentData());
    }
}

// Takes a piece off its slot and sets it down on a free cell of the loaded levels. The checks that
// can refuse come first, and the cards, the record and the ship's list change only after the last
// of them.
void EquipmentManagementPanelViewPresenter::UnequipEquipment(const Card& card) {
    if (!card) {
        return;
    }
    const Ref<RuntimeShipEquipmentData> record = card->GetShipEquipmentData();
    // The ship keeps at least one mounted piece: with two, one may be taken off, and the last is
    // refused.
    if (runtimeShipData->ActiveEquipments.size() <= 1) {
        ShowNoSpace(card, CantUnequipTerm);
        RefreshEquipmentCount();
        return;
    }
    const auto footprint = pieceMoves.FootprintOf(record->Id);
    if (!gridService->HasFreeSpace(PieceMoves::GetTypeCellsForUnequip(), footprint)) {
        ShowNoSpace(card, NoSpaceTerm);
        RefreshEquipmentCount();
        return;
    }
    ExecuteOnEquipCommand(card->GetEquipmentData());
    const Ref<GameEntity> pivot = pieceMoves.PutDownCell(footprint);
    const Ref<GameEntity> entity = EntityOf(*record);
    // Without a cell to put it on or an entity to move, the player sees the same refusal as for
    // lack of space, and the piece stays in its slot.
    if (!pivot || !entity) {
        ShowNoSpace(card, NoSpaceTerm);
        return;
    }
    gridService->DeAttach(entity);
    gridService->SetEntityOn(entity, pivot, true);
    Lists::RemoveFirst(activeEquipmentCardViewPresenters, card);
    availableEquipmentCardViewPresenters.push_back(card);
    // The card goes to the front of the available row, though it was added at the end of the list.
    // After a move the order of the list is no longer the order on screen.
    AnimateToPosition(card, 0, false);
    // The piece may be put down on the ship's own deck or on the island, and the type of the cell
    // tells which label is right.
    record->LevelLocatedId = pivot->typeId() == Constants::TILE_SHIP_ID ? runtimePlayerData->currentShipLevelId
                                                                        : runtimePlayerData->currentLevelId;
    card->SetupFront(record, false, card->GetEquipmentData());
    AnalyticTracker::TrackWeapon("remove_equipment_from_ship", runtimePlayerData->currentLevelId, record->Id,
                                 record->Level, ManagementSource, std::nullopt, "");
    Lists::RemoveFirst(runtimeShipData->ActiveEquipments, record);
    onActiveEquipmentChanged.Invoke();
    // The mounted piece has given up its slot, so an empty card takes its place: 4 mounted in 4
    // slots become 3 mounted and one empty.
    equipmentEmptySlotViewPresenters.push_back(SetupEquipmentEmptySlotViewPresenter());
    AnalyticTracker::TrackLoadout(true);
    RefreshEquipmentCount();
}

// Sends four events with the piece's id, from the widest task to the narrowest. A Blast gun sends
// `HaveEquipped`, `HaveEquippedWeapon`, `HaveEquippedBlastEquipment` and
// `HaveEquippedBlastWeapon`. A type other than `Weapon` is reported as armour.
void EquipmentManagementPanelViewPresenter::UpdateQuests(const EquipmentData& equipmentData) {
    const bool weapon = equipmentData.type == EquipmentType::Weapon;
    const Variant id(equipmentData.id);
    TaskEvents::Dispatch(TaskType::HaveEquipped, id);
    TaskEvents::Dispatch(weapon ? TaskType::HaveEquippedWeapon : TaskType::HaveEquippedArmor, id);
    switch (equipmentData.specialty) {
        case EquipmentSpecialtyType::Blast:
            TaskEvents::Dispatch(TaskType::HaveEquippedBlastEquipment, id);
            TaskEvents::Dispatch(weapon ? TaskType::HaveEquippedBlastWeapon : TaskType::HaveEquippedBlastArmor, id);
            break;
        case EquipmentSpecialtyType::Impact:
            TaskEvents::Dispatch(TaskType::HaveEquippedImpactEquipment, id);
            TaskEvents::Dispatch(weapon ? TaskType::HaveEquippedImpactWeapon : TaskType::HaveEquippedImpactArmor, id);
            break;
        // Any specialty without a case of its own is reported as Pierce, so a value added to the
        // enum needs its own case to be told apart.
        default:
            TaskEvents::Dispatch(TaskType::HaveEquippedPierceEquipment, id);
            TaskEvents::Dispatch(weapon ? TaskType::HaveEquippedPierceWeapon : TaskType::HaveEquippedPierceArmor, id);
            break;
    }
}

// The command is optional: null table data or an empty command skips it, and the loadout is
// tracked in either case.
void EquipmentManagementPanelViewPresenter::ExecuteOnEquipCommand(const Ref<EquipmentData>& equipmentData) {
    if (equipmentData && !equipmentData->onEquipCommand.empty()) {
        commandSystem->Execute({}, equipmentData->onEquipCommand, Ref<GameEntity>{});
    }
    AnalyticTracker::TrackLoadout(true);
}

// `childIndex` is the place in the target row, which `isEquipping` selects: the active row when
// true, the available one when false.
void EquipmentManagementPanelViewPresenter::AnimateToPosition(const Card& card, int childIndex, bool isEquipping) {
    CardMove::AnimateToPosition(
        &card->GetNode(), card->GetEquipmentCardContainer(),
        isEquipping ? activeEquipmentsContainerTransform : availableEquipmentsContainerTransform, childIndex);
}

// Takes the key of a translation, while `ShowWords` takes text that is ready to show.
void EquipmentManagementPanelViewPresenter::ShowNoSpace(const Card& card, const std::string& term) {
    ShowWords(card, Localization::Translate(term));
}

void EquipmentManagementPanelViewPresenter::ShowWords(const Card& card, const std::string& words) {
    factoryGui->DisplayFloatingTextScreenPos(words, card->GetNode().Position());
}

// The figures come from the grid and not from the cards, for example "3/4", so a caller has to
// finish its move on the grid first. The notice for an empty row depends on the list of spare
// cards.
void EquipmentManagementPanelViewPresenter::RefreshEquipmentCount() {
    equipmentCountText->SetText(Format("{0}/{1}", gridService->GetAllEquippedEquipment().size(),
                                       gridService->GetAllCellsWithTypeId(Constants::TILE_EXTENSION_ID).size()));
    noGunsSpare->SetActive(availableEquipmentCardViewPresenters.empty());
}

void EquipmentManagementPanelViewPresenter::OnInfoButton(const Card& card) {
    moreEquipmentSceneObject->SetActive(false);
    equipmentInfoManagementPanelViewPresenter->SetActive(true);
    equipmentInfoManagementPanelViewPresenter->Setup(card);
}

// The button was hidden when the panel opened, and returns under the same condition as in `Setup`.
void EquipmentManagementPanelViewPresenter::OnEquipmentInfoPanelBack(const Card& /*card*/) {
    moreEquipmentSceneObject->SetActive(shopItemPanelSystem->IsUIEnabled());
}

// Opens the info panel for a piece given by its entity. The cell it stands on tells which list to
// search: a mounting cell means the active cards, and any other cell, or none, the available ones.
// A piece without a card there opens nothing.
void EquipmentManagementPanelViewPresenter::SetupEquipmentInfo(const Ref<GameEntity>& entity) {
    if (!entity) {
        return;
    }
    const Ref<GameEntity> pivot = entity->hasGrid() ? entity->grid().pivot : nullptr;
    const bool mounted = pivot && pivot->typeId() == Constants::TILE_EXTENSION_ID;
    const std::vector<Card>& cards = mounted ? activeEquipmentCardViewPresenters : availableEquipmentCardViewPresenters;
    for (const Card& card : cards) {
        const Ref<RuntimeShipEquipmentData>& record = card->GetShipEquipmentData();
        if (SamePiece(*record, entity->objectId(), entity->uniqueId())) {
            card->SetupBack(record, card->IsActive(), card->GetEquipmentData());
            OnInfoButton(card);
            return;
        }
    }
}

void EquipmentManagementPanelViewPresenter::OnMoreEquipmentButton() {
    shopItemPanelSystem->ShowEquipmentPanel();
}

// Takes back the handlers that `SetupEquipmentCardViewPresenter` added before the cards are
// released; empty slots were given none. The info panel is closed without its back handlers being
// run, so the button hidden by `OnInfoButton` stays hidden until `Setup` sets it again.
void EquipmentManagementPanelViewPresenter::CleanUp() {
    const auto letGo = [this](const Card& card) {
        card->CleanUp();
        card->RemoveEquipHandler(this, "EquipEquipment");
        card->RemoveUnequipHandler(this, "UnequipEquipment");
        card->RemoveInfoHandler(this, "OnInfoButton");
    };
    GameUtils::ReleaseComponents(activeEquipmentCardViewPresenters, letGo);
    GameUtils::ReleaseComponents(equipmentEmptySlotViewPresenters);
    GameUtils::ReleaseComponents(availableEquipmentCardViewPresenters, letGo);
    equipmentInfoManagementPanelViewPresenter->CleanUp();
    equipmentInfoManagementPanelViewPresenter->SetActive(false);
}

}  // namespace brinehold
