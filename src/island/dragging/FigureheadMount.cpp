/*
 * Carries a figurehead's drag over to the ship: the sprite on the bow, the saved active record,
 * and the boosts. Picking up changes pictures only, so a cancelled drag has nothing to restore but
 * pictures. A drop first settles the target cell, then mounts the figurehead, takes it off, or
 * leaves the ship as it was. The holder under a figurehead is found from where it stands on the
 * grid, so a drop must be handled before the object is moved.
 */
#include "island/dragging/FigureheadMount.h"

#include <string>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/widgets/Localization.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

// The view and the grid are asked for as well, since the operations go on to use its picture and
// its pivot cell.
bool IsFigurehead(const GameEntity& entity) {
    return entity.hasFigurehead() && entity.hasView() && entity.hasGrid();
}

bool IsHolder(const GameEntity& cell) {
    return cell.typeId() == Constants::TILE_FIGUREHEAD_ID;
}

Ref<GameEntity> HolderUnder(const GameEntity& figurehead) {
    return Occupants::CellOfType(figurehead, Constants::TILE_FIGUREHEAD_ID);
}

// A twin has the same figurehead id but another unique id. A figurehead let go over the holder
// that it already occupies is therefore not its own twin.
bool HoldsTwinOf(const GameEntity& cell, const GameEntity& figurehead) {
    const Ref<GameEntity>& held = cell.cell().occupant;
    return IsHolder(cell) && held && held->hasFigurehead() && held->figurehead().id == figurehead.figurehead().id &&
           held->uniqueId() != figurehead.uniqueId();
}

void ShowPicture(const GameEntity& entity, bool shown) {
    if (const Handle<SpriteRenderer> picture = FactorySteps::Picture(entity)) {
        picture->SetEnabled(shown);
    }
}

std::string IconOf(const GameConfig& config, EquipmentType type, EquipmentSpecialtyType specialty) {
    const EquipmentSetting setting =
        Lists::FindFirst(config.equipmentSettings, [&](const EquipmentSetting& each) { return each.type == type; });
    return Lists::FindFirst(setting.specialities, [&](const auto& each) { return each.speciality == specialty; })
        .iconPath;
}

}  // namespace

// Does nothing unless the figurehead stands on a holder. The active record and the boosts stay as
// they are until the drop.
void FigureheadMount::PickUp(const Ref<GameEntity>& figurehead) {
    const Ref<GameEntity> holder = IsFigurehead(*figurehead) ? HolderUnder(*figurehead) : nullptr;
    if (!holder) {
        return;
    }
    ShowPicture(*figurehead, true);
    ShowPicture(*holder, true);
    // Only the active figurehead is drawn on the bow, so picking up another must not clear it.
    if (IsActive(*figurehead)) {
        ShowOnShip({});
    }
}

Ref<GameEntity> FigureheadMount::Drop(const Ref<GameEntity>& figurehead, Ref<GameEntity> cell) {
    if (!IsFigurehead(*figurehead)) {
        return cell;
    }
    if (HoldsTwinOf(*cell, *figurehead)) {
        factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::FigureHeadMergeWarning(),
                                                cell->position());
        // From here on the drop counts as one on its own cell, so the checks below judge the place
        // that it returns to.
        cell = figurehead->grid().pivot;
    }
    // True only when it fits neither on the cell itself nor on a closest cell that the grid can
    // offer.
    const bool hasNowhereToGo =
        !gridService->DoesFit(figurehead, cell) && !gridService->GetClosestFitPivotCell(figurehead, cell);
    HandleDraggedFigurehead(*figurehead, cell, hasNowhereToGo);
    return cell;
}

// Undoes the pictures of PickUp: the bow is drawn again, and the figurehead's and the holder's own
// pictures are hidden.
void FigureheadMount::Cancel(const Ref<GameEntity>& figurehead) {
    const Ref<GameEntity> holder = IsFigurehead(*figurehead) ? HolderUnder(*figurehead) : nullptr;
    if (!holder) {
        return;
    }
    ShowOnShip(figurehead->figurehead().shipSprite);
    ShowPicture(*figurehead, false);
    ShowPicture(*holder, false);
}

// Mounts on a holder, and also when the active figurehead has no room anywhere, since it then
// stays in use. For example, the active one let go over a crowded shore with no free cell is
// mounted again, while one with a free cell nearby is taken off. One that is not active and misses
// the holder changes nothing.
void FigureheadMount::HandleDraggedFigurehead(const GameEntity& figurehead, const Ref<GameEntity>& cell,
                                              bool hasNowhereToGo) {
    const bool isActive = IsActive(figurehead);
    if ((cell->hasView() && IsHolder(*cell)) || (hasNowhereToGo && isActive)) {
        // With nowhere to go, the bonus texts rise over the holder that it still stands on, not
        // over the cell under the finger.
        const Ref<GameEntity> ownHolder = hasNowhereToGo ? HolderUnder(figurehead) : nullptr;
        Mount(figurehead, *cell, (ownHolder ? ownHolder : cell)->position());
    } else if (isActive) {
        UpdateFigureheadLocation(figurehead, *cell);
        // The active record is cleared before the boosts are updated, so that the update finds no
        // figurehead in use. Mounting keeps the same order.
        runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead = nullptr;
        runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::FigureheadRemoved);
    }
}

// Without a saved record, the active figurehead, the boosts and the saved location stay unchanged.
void FigureheadMount::Mount(const GameEntity& figurehead, const GameEntity& cell, Vector3 textPosition) {
    ShowOnShip(figurehead.figurehead().shipSprite);
    const Ref<RuntimeShipEquipmentData> record = RecordOf(figurehead);
    if (!record) {
        return;
    }
    runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead = record;
    UpdateFigureheadLocation(figurehead, cell);
    runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::FigureheadAdded);
    if (const Ref<FigureheadData> data = dataProvider->GetFigureheadData(record->Id)) {
        ShowBonuses(data, textPosition);
    }
}

// Records the level that the figurehead is now in: the ship's level for a holder or a ship tile,
// the current level for other cells.
void FigureheadMount::UpdateFigureheadLocation(const GameEntity& figurehead, const GameEntity& cell) {
    if (const Ref<RuntimeShipEquipmentData> record = RecordOf(figurehead)) {
        const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
        const bool isOnShip = IsHolder(cell) || cell.typeId() == Constants::TILE_SHIP_ID;
        record->LevelLocatedId = isOnShip ? player->currentShipLevelId : player->currentLevelId;
    }
}

// Both texts rise from the same position, so the resistance waits for the configured delay after
// the damage. The lambda copies the data and the position, as it runs after this call has
// returned.
void FigureheadMount::ShowBonuses(const Ref<FigureheadData>& data, Vector3 position) {
    ShowBonus(EquipmentType::Weapon, data->specialty, data->bonusDamage, position);
    GameUtils::DelayedCall(this, dataProvider->GetGameConfig()->delayBetweenUpgradeStats, [this, data, position] {
        ShowBonus(EquipmentType::Armor, data->specialty, data->bonusResistance, position);
    });
}

// The term is built from the specialty and the type, ending in "Damage" for a weapon and in
// "Resist" otherwise. Its translation is itself a format, into which the bonus is put.
void FigureheadMount::ShowBonus(EquipmentType type, EquipmentSpecialtyType specialty, float bonus, Vector3 position) {
    const std::string term = Format("General/{0}{1}", specialty, type == EquipmentType::Weapon ? "Damage" : "Resist");
    const std::string icon = IconOf(*dataProvider->GetGameConfig(), type, specialty);
    factoryGUI->DisplayFloatingTextWorldPos(Format(Localization::Translate(term), bonus), position,
                                            Constants::DB_KEY_FLOATING_TEXT_WITH_ICON_VFX,
                                            atlasService->GetSprite(icon));
}

// Draws on the first ship that has a view, and does nothing when there is no ship, no bow node or
// no renderer on it.
void FigureheadMount::ShowOnShip(const std::string& spriteId) {
    const auto ships =
        Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::Ship, GameMatcher::View));
    if (ships.empty()) {
        return;
    }
    const Handle<Node> bow = (*ships.begin())->GetPivot(Constants::FIGUREHEAD_SHIP_TRANSFORM_MAP_ID);
    if (const Handle<SpriteRenderer> picture = bow ? bow->GetScript<SpriteRenderer>() : nullptr) {
        bow->SetActive(true);
        picture->sprite = spriteId.empty() ? nullptr : atlasService->GetSprite(spriteId);
    }
}

// Compared by unique id, so that a second figurehead of the same kind does not pass for the active
// one.
bool FigureheadMount::IsActive(const GameEntity& figurehead) const {
    const Ref<RuntimeShipEquipmentData> active = runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead;
    return active && active->UniqueId == figurehead.uniqueId();
}

// None when the player's available figureheads do not include it, which callers must check.
Ref<RuntimeShipEquipmentData> FigureheadMount::RecordOf(const GameEntity& figurehead) const {
    return Lists::FindFirst(runtimeShipDataService->GetRuntimeShipData()->AvailableFigureheads,
                            [&](const auto& record) { return record->UniqueId == figurehead.uniqueId(); });
}

}  // namespace brinehold
