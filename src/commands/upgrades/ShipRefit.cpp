/*
 * Swaps the deck of the player's ship on the grid and in the save data. The steps share state and
 * build on each other: ClearDeck fills the lists of cargo, guns and figureheads, LayDeck adds the
 * new cells and sets the offset, and FurnishDeck needs both to spawn the map's objects and set the
 * kept ones down again. RecordNewShip then moves the player's records to the new level. Counting
 * cells reads the level maps instead of the grid, so it gives the same answer before and after the
 * swap.
 */
#include "commands/upgrades/ShipRefit.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/TileObjectData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridData.h"
#include "island/grid/GridService.h"
#include "island/grid/LostProperty.h"
#include "island/grid/SceneSystem.h"
#include "island/grid/SpawnRecords.h"
#include "island/mail/MailBoxSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TiledLevelData.h"
#include "platform/core/Lists.h"

namespace brinehold {

// The old level is copied here because RecordNewShip overwrites the player's field; built after
// that, both ids would name the new ship.
ShipRefit::ShipRefit(std::string newShipLevelId)
    : oldLevelId(runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId),
      newLevelId(std::move(newShipLevelId)) {}

void ShipRefit::ClearDeck(bool withFigureheadHolder) {
    // Whatever occupies these cells goes with them, unlike the occupants of the cells cleared
    // below, which are kept for FurnishDeck.
    gridService->DestroyCells(gridService->GetAllCellsWithTypeId(Constants::TILE_EMPTY_ID), /*destroyOccupant=*/true);
    cargo = ClearCells(Constants::TILE_SHIP_ID);
    guns = ClearCells(Constants::TILE_EXTENSION_ID);
    if (withFigureheadHolder) {
        figureheads = ClearCells(Constants::TILE_FIGUREHEAD_ID);
    }
}

ShipRefit::Entities ShipRefit::ClearCells(const std::string& typeId) {
    const Entities cells = gridService->GetAllCellsWithTypeId(typeId);
    Entities occupants;
    for (const Ref<GameEntity>& cell : cells) {
        if (gridService->IsOccupied(cell)) {
            // The occupant is read from its cell, so this has to happen before the cells are
            // destroyed.
            occupants.push_back(cell->cell().occupant);
        }
    }
    gridService->DestroyCells(cells, /*destroyOccupant=*/false);
    // An object that covers four cells is met four times, and must be put back only once.
    return Lists::Distinct(occupants);
}

void ShipRefit::LayDeck() {
    const Ref<GridData> deck = tiledDataProvider->TILED_ReadGrid(newLevelId, gridService->grid->settings);
    // Aboard, the ship is the whole level and its deck replaces the grid. Elsewhere the deck is
    // joined to the grid that is there, and its cells are shifted by the offset.
    if (IsAboardShipLevel()) {
        gridService->Load(deck);
        return;
    }
    offset = gridService->GetCellOffsets(deck, GridAnchor::Top);
    gridService->AddGrid(deck, GridAnchor::Top);
}

void ShipRefit::FurnishDeck() {
    const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(newLevelId);
    // Map positions count from the deck's own origin. With an offset of (10, 4), an object at (2,
    // 3) in the map is spawned on cell (12, 7).
    for (const auto& [position, object] : map->objectDictionary) {
        const Ref<CommandData> spawn = SpawnRecords::NewObject(object.objectId);
        spawn->animate = false;
        commandSystem->Execute({}, spawn, gridService->GetCell(offset.x + position.x, offset.y + position.y), nullptr);
    }
    // The map's own objects are spawned first, so that the cargo has to make do with the cells
    // they leave empty.
    PutBack(cargo, "");
    PutBack(guns, Constants::TILE_EXTENSION_ID);
    PutBack(figureheads, Constants::TILE_FIGUREHEAD_ID);
}

void ShipRefit::PutBack(const Entities& objects, const std::string& cellType) {
    for (const Ref<GameEntity>& object : objects) {
        // The nearest empty cell is looked up anew for each object, measured from where it stood
        // on the old deck.
        LostProperty().PutBack(object, gridService->GetClosestCell(object->position(), cellType, /*empty=*/true));
    }
}

void ShipRefit::RecordNewShip() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->currentShipLevelId = newLevelId;
    runtimeShipDataService->RefreshActiveEquipment();
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/false);
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    for (const Ref<RuntimeShipEquipmentData>& piece : ship->ActiveEquipments) {
        piece->LevelLocatedId = newLevelId;
    }
    if (ship->ActiveFigurehead) {
        ship->ActiveFigurehead->LevelLocatedId = newLevelId;
    }
    // The current level still names the old one here, so this tells whether the player is aboard;
    // if so, it has to follow the ship.
    if (IsAboardShipLevel()) {
        player->currentLevelId = newLevelId;
    }
}

void ShipRefit::UpdateStats() {
    runtimeShipDataService->UpdateShipStats(dataProvider->GetLevelDetailsData(newLevelId));
}

std::vector<std::string> ShipRefit::GrantPremiumChests() {
    std::vector<std::string> chests = RollPremiumChests();
    int freeCells =
        gridService->GetFreeSpacesCount({Constants::TILE_GRID_ID, Constants::TILE_SHIP_ID, Constants::TILE_SHOP_ID,
                                         Constants::TILE_TRADE_ID, Constants::TILE_PREMIUM_LAND});
    std::vector<RuntimePlayerMessagePayloadData> mailed;
    for (const std::string& chestId : chests) {
        bool isPlaced = false;
        // The count is taken once and goes down with each attempt, failed ones included. With two
        // free cells and three chests, two are spawned and the third is mailed.
        if (freeCells-- > 0) {
            const Vector3 position = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_SHIP)->position();
            commandSystem->Execute([&](const CommandCallback& report) { isPlaced = report.completed; },
                                   CommandRecords::SpawnOnGrid(chestId), position, nullptr);
        }
        if (isPlaced) {
            AnalyticTracker::TrackChest("get", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId,
                                        chestId, {});
        } else if (const Ref<GridObjectData> chest = dataProvider->GetGridObjectData(chestId)) {
            mailed.push_back({.gridObjectId = chestId, .icon = chest->icon, .quantity = 1});
        }
    }
    if (!mailed.empty()) {
        mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_UPDATE_SHIP_REWARD, std::move(mailed));
    }
    return chests;
}

std::vector<std::string> ShipRefit::RollPremiumChests() {
    const Ref<LevelDetailsData> details = dataProvider->GetLevelDetailsData(newLevelId);
    std::vector<std::string> chests;
    if (details && !details->upgradeLoot.empty()) {
        for (const Loot& item : rewardService->BuildLootFromData(dataProvider->GetLootData(details->upgradeLoot))) {
            // An amount of 3 adds the id three times. A negative amount is raised to 0, as it
            // would otherwise turn into a huge unsigned count.
            chests.insert(chests.end(), std::max(item.amount, 0), item.objectId);
        }
    }
    return chests;
}

int ShipRefit::CountCells(const std::string& shipLevelId, const std::string& typeId) {
    // Tile ids without tile data are skipped.
    return Lists::Count(tiledDataProvider->GetObjectIdsForLevel(shipLevelId), [&](const std::string& tileId) {
        const Ref<TileObjectData> tile = dataProvider->GetTileObjectData(tileId);
        return tile && tile->typeId == typeId;
    });
}

bool ShipRefit::IsAboardShipLevel() {
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    return level->isShip;
}

}  // namespace brinehold
