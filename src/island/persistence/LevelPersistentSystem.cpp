/*
 * Turns the live grid, crew and zone entities into saved level records. `SavePlayerCurrentLevel`
 * chooses a branch by the kind of level; the ship and island branches gather the cells of one map
 * at a time and hand them to `SaveLevelRuntimeData`, while zone objects are found by component in
 * `SaveZoneRuntimeData`. Both collect from the live entities first and then replace their own
 * lists in the stored record. A save also has side effects: it refreshes the ship's data, notes
 * where weapons and figureheads lie and destroys those that are not owned. Flushing is a separate
 * last step, taken on a forced save.
 */
#include "island/persistence/LevelPersistentSystem.h"

#include <unordered_set>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "data/validation/DataValidationSystem.h"
#include "entities/Contexts.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/GridComponents.h"
#include "framework/game/GameServices.h"
#include "island/fsm/IFSM.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/persistence/GridObjectRecords.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {

namespace {

/// The crew states up to this id are those of a pirate who has not been hired.
constexpr int LastStateForHire = 1;

// Reads the ids from the entity, so it has to run before the piece is destroyed. A figurehead
// without its component is still reported, just without a name.
void ReportUnowned(const GameEntity& piece, const std::string& levelId) {
    if (piece.typeId() == Constants::WEAPON_TYPE_ID) {
        ErrorReporting::RecordException("Null on available equipments on SaveLevelRuntimeData",
                                        "Equipment on the grid, but not on available equipments. EquipmentId: " +
                                            piece.objectId() + ". LevelId: " + levelId + ".");
        return;
    }
    const std::string name = piece.hasFigurehead() ? "FigureheadId: " + piece.figurehead().id + ". " : "";
    ErrorReporting::RecordException(
        "Null on available figureheads on SaveLevelRuntimeData",
        "Figurehead on the grid, but not on available equipments. " + name + "LevelId: " + levelId + ".");
}

/// An object that reaches over from the premium land or the island is saved with the one that holds its pivot.
bool BelongsToMapOf(const GameEntity& occupant, const GameEntity& cell) {
    // An occupant without a grid component has no pivot to compare and counts as part of the map
    // it was met on. One that has the component must have its pivot set here. An object with its
    // pivot on the island that covers a premium cell is skipped in the premium pass and recorded
    // in the island's.
    return !occupant.hasGrid() || occupant.grid().pivot->cell().levelOffset == cell.cell().levelOffset;
}

}  // namespace

void LevelPersistentSystem::Initialize() {
    AwakeStateSystem::Initialize();
    enablePersistence = true;
    // Until this is cleared, `SavePlayerCurrentLevel` passes over the level, so a grid that has
    // not been loaded cannot replace the stored record.
    isCurrentLevelUnloaded = true;
}

void LevelPersistentSystem::Awake() {
    GameServices::Analytics()->OnSessionEnding.Add(this, [this] { OnSessionEnding(); });
    for (const char* eventId :
         {Constants::EVENT_ENTITY_START_DRAG, Constants::EVENT_ENTITY_END_DRAG, Constants::EVENT_ENTITY_CANCEL_DRAG}) {
        EventDispatcherService<Ref<GameEntity>>::Subscribe(this, eventId);
    }
}

void LevelPersistentSystem::OnSessionEnding() {
    const auto save = MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_TRIGGER_CLOUD_SAVE});
    // Asks for a save that stays out of the cloud, whereas `FlushDatabase` passes `saveToCloud` as
    // true.
    save->payload["saveToCloud"] = false;
    commandSystem->Execute({}, save, nullptr);
}

void LevelPersistentSystem::SavePlayerCurrentLevel(bool forceSave) {
    LogWrapper::DebugLog("[{0}] Start save", LogName);
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(player->currentLevelId);
    // An unknown level or an arena ends the call here, so even a forced save does not flush.
    if (!level || level->isArena) {
        return;
    }
    // An unloaded level skips the recording but not the steps below: a forced save still flushes
    // what was set in the store earlier.
    if (!isCurrentLevelUnloaded) {
        SaveLoadedLevel(*level);
    }
    AnalyticTracker::SetGridItemTracker(false);
    AnalyticTracker::ResetGridItemTrackers();
    if (forceSave) {
        FlushDatabase();
        LogWrapper::DebugLog("[{0}] complete force save for files: {1}, {2}, {3}", LogName, player->currentShipLevelId,
                             level->isIsland ? level->id : "n/a", level->isZone ? level->id : "n/a");
    }
}

// The ship and island branches need a grid; a zone is saved without one, as its objects are not
// found through cells. An island that is not kept after a visit still enters its branch, because
// the ship moored there has to be saved, while such a zone is skipped altogether.
void LevelPersistentSystem::SaveLoadedLevel(const LevelDetailsData& level) {
    if (gridService->grid && level.isShip) {
        SaveShip();
    } else if (gridService->grid && level.isIsland) {
        SaveIsland(level);
    } else if (level.isZone && !level.dontPersistAfterVisit) {
        if (gridService->grid) {
            // This and the zone save below go to the same record. Neither wipes the other's part,
            // since both start from the stored record and replace different lists: grid objects
            // and crew here, zone objects there.
            SaveLevelRuntimeData(level.id, gridService->GetAllCellsWithTypeId(Constants::TILE_SEA_ID), true);
        }
        SaveZoneRuntimeData(level.id);
    }
}

// The cells come back grouped in the order of `types`, which is also the order in which
// `RecordObjects` writes their objects.
LevelPersistentSystem::Entities LevelPersistentSystem::CellsOfTypes(std::initializer_list<const char*> types) {
    Entities cells;
    for (const char* type : types) {
        Lists::AddRange(cells, gridService->GetAllCellsWithTypeId(type));
    }
    return cells;
}

LevelPersistentSystem::Entities LevelPersistentSystem::SaveShip() {
    SavePlayerWeapons();
    SaveFigurehead();
    SaveShipComponents();
    // Counts the free spaces of plain ship tiles, although the record below also covers extension,
    // figurehead and empty tiles.
    runtimeShipDataService->GetRuntimeShipData()->AvailableCellsCount =
        gridService->GetFreeSpacesCount({Constants::TILE_SHIP_ID});
    const Entities cells = CellsOfTypes({Constants::TILE_SHIP_ID, Constants::TILE_EXTENSION_ID,
                                         Constants::TILE_FIGUREHEAD_ID, Constants::TILE_EMPTY_ID});
    // With no ship on the grid, the stored ship record is left as it was instead of being replaced
    // by an empty one.
    if (!cells.empty()) {
        SaveLevelRuntimeData(runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId, cells, false);
    }
    return cells;
}

// Splits one loaded grid into up to three records. The ship goes first and the premium land
// second; what remains is the island's own.
void LevelPersistentSystem::SaveIsland(const LevelDetailsData& island) {
    const Entities shipCells = SaveShip();
    const Entities premiumCells = CellsOfTypes({Constants::TILE_PREMIUM_LAND, Constants::TILE_VOID_PREMIUM_LAND});
    // The premium land is recorded from the camp alone, but its cells are kept out of the island's
    // record on any island.
    if (island.id == Constants::CAMP_LEVEL_ID && !premiumCells.empty()) {
        SaveLevelRuntimeData(Constants::PREMIUM_LAND_LEVEL_ID, premiumCells, true);
    }
    // Comes after the ship and the premium land, so those are saved even when the island itself is
    // not.
    if (island.dontPersistAfterVisit) {
        return;
    }

    // Holds the cells that already belong to another record, so that no cell is handed to two of
    // them.
    std::unordered_set<Ref<GameEntity>> taken(shipCells.begin(), shipCells.end());
    taken.insert(premiumCells.begin(), premiumCells.end());
    Entities cells;
    // The depot leads the record, so that it is the first to be spawned.
    const Ref<GameEntity> depot = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_DEPOT);
    // The insert does two jobs. It fails when the pivot lies on a ship or premium cell, which
    // leaves the depot to that record; when it succeeds, the sweep below no longer returns the
    // pivot. A depot on cell P thus gives P first, then the other cells without P.
    if (depot && depot->grid().pivot && taken.insert(depot->grid().pivot).second) {
        cells.push_back(depot->grid().pivot);
    }
    Lists::AddRange(cells,
                    gridService->GetAllCells([&](const Ref<GameEntity>& cell) { return !taken.contains(cell); }));
    // Taverns share one record id, so saving one replaces what another left there, and their crew
    // for hire is not recorded.
    SaveLevelRuntimeData(island.isTavern ? Constants::TAVERN_SAVE_LEVEL_ID : island.id, cells, !island.isTavern);
}

// Starts from the stored record where there is one, so that the lists a caller does not replace
// survive.
Ref<RuntimeLevelData> LevelPersistentSystem::RecordToRewrite(const std::string& levelId) {
    Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    if (!level) {
        level = MakeRef<RuntimeLevelData>();
    }
    level->levelId = levelId;
    level->date = timeService->GetServerTime();
    // `SaveLevel` sets this to true again after the call; for a save of the live level it stays
    // false.
    level->isBuiltFromMap = false;
    return level;
}

void LevelPersistentSystem::SaveLevelRuntimeData(const std::string& levelId, const Entities& cells,
                                                 bool saveNoHiredCrew) {
    // The trackers have to be set up before `RecordObjects`, which counts into them, and are sent
    // and reset at the end. An island save therefore reports its ship, premium land and island
    // separately.
    AnalyticTracker::InitGridItemTrackers();
    auto objects = RecordObjects(levelId, cells);
    // Without crew the list is empty rather than untouched, so any crew from an earlier save of
    // this record is cleared.
    auto crew = saveNoHiredCrew ? RecordCrewForHire(levelId) : std::vector<Ref<RuntimeCrewObjectData>>();

    const Ref<RuntimeLevelData> level = RecordToRewrite(levelId);
    level->runtimeGridObjects = std::move(objects);
    level->runtimeCrewObjectData = std::move(crew);
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level);
    AnalyticTracker::TrackGridItems(levelId, /*reset=*/true);
}

std::vector<Ref<RuntimeGridObjectData>> LevelPersistentSystem::RecordObjects(const std::string& levelId,
                                                                             const Entities& cells) {
    const bool ignoreFortTimer =
        runtimePlayerDataService->GetRuntimePlayerData()->tribesInvadedIslands.contains(levelId);
    std::vector<Ref<RuntimeGridObjectData>> records;
    std::unordered_set<Ref<GameEntity>> met;
    int emptyCells = 0;
    int occupiedCells = 0;
    for (const Ref<GameEntity>& cell : cells) {
        if (!gridService->IsOccupied(cell)) {
            ++emptyCells;
            continue;
        }
        const Ref<GameEntity> occupant = cell->cell().occupant;
        // Cells under a cloud count as neither empty nor occupied. Of 10 cells with 4 empty and 2
        // under a cloud, 4 are counted as empty and 4 as occupied.
        if (occupant->typeId() != Constants::OBJECT_TYPE_CLOUD) {
            ++occupiedCells;
        }
        // The order of the tests matters. An object of another map must not reach
        // `LocateOrDestroy`, which would note the wrong level for it, and `met` lets an object
        // through once however many cells it covers: a 2x2 object adds 4 to the occupied cells but
        // a single record. The last test may destroy the occupant, so nothing after a failure may
        // use it.
        if (!BelongsToMapOf(*occupant, *cell) || !met.insert(occupant).second || !LocateOrDestroy(occupant, levelId)) {
            continue;
        }
        // An object that is not persistent gets no record but is still counted by the trackers.
        if (occupant->isPersistLevelObject()) {
            records.push_back(gridLevelObjectsLoader->BuildRuntimeGridObjectData(occupant, ignoreFortTimer));
        }
        AnalyticTracker::UpdateGridItemTrackers(occupant);
    }
    AnalyticTracker::SetEmptyGridCells(emptyCells);
    AnalyticTracker::SetOccupiedGridCells(occupiedCells);

    // These come last, so that on loading they give way to whatever has taken their cells.
    ForgetSettledObjects();
    // An object with a pivot has just been dropped from this list, so nothing the sweep met
    // through its pivot is written twice. The rest go to the record whose cells include the one
    // they left: an object lifted from the island is not written into the ship's record.
    for (const auto& [entity, leftCell] : detachedObjects) {
        if (entity->isPersistLevelObject() && Lists::Contains(cells, leftCell)) {
            records.push_back(gridLevelObjectsLoader->BuildRuntimeGridObjectData(entity, ignoreFortTimer));
            // The object has no place on the grid to be read, so the cell it left is written over
            // the position in the new record.
            GridObjectRecords::WritePosition(*leftCell, *records.back());
        }
    }
    return records;
}

bool LevelPersistentSystem::LocateOrDestroy(const Ref<GameEntity>& occupant, const std::string& levelId) {
    const bool isWeapon = occupant->typeId() == Constants::WEAPON_TYPE_ID;
    if (!isWeapon && occupant->typeId() != Constants::OBJECT_TYPE_FIGUREHEAD) {
        return true;
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const Ref<RuntimeShipEquipmentData> owned =
        Lists::FindFirst(isWeapon ? ship->AvailableEquipments : ship->AvailableFigureheads,
                         [&](const Ref<RuntimeShipEquipmentData>& piece) {
                             // Both ids have to match; a piece with the right unique id but
                             // another object id counts as not owned.
                             return piece->UniqueId == occupant->uniqueId() && piece->Id == occupant->objectId();
                         });
    if (!owned) {
        ReportUnowned(*occupant, levelId);
        // Detached before it is destroyed, so that the grid does not keep a destroyed occupant.
        gridService->DeAttach(occupant);
        occupant->Destroy();
        return false;
    }
    // `levelId` is the id of the record, so a weapon in a tavern is located under the shared
    // tavern id.
    owned->LevelLocatedId = levelId;
    return true;
}

void LevelPersistentSystem::KeepWhileDetached(const Ref<GameEntity>& entity, const Ref<GameEntity>& leftCell) {
    // Keeps one entry per entity, with the latest cell. Kept for cell A and then for cell B, an
    // object is written on B alone.
    StopKeeping(entity);
    detachedObjects.push_back({entity, leftCell});
}

void LevelPersistentSystem::StopKeeping(const Ref<GameEntity>& entity) {
    std::erase_if(detachedObjects, [&](const DetachedObject& kept) { return kept.entity == entity; });
}

void LevelPersistentSystem::ForgetSettledObjects() {
    // An entry stays while the entity has a grid component with no pivot, which is the state of
    // being off the grid.
    std::erase_if(detachedObjects,
                  [](const DetachedObject& kept) { return !kept.entity->hasGrid() || kept.entity->grid().pivot; });
}

// Looks through the whole game context, not the cells being saved; `levelId` serves the error text
// alone.
std::vector<Ref<RuntimeCrewObjectData>> LevelPersistentSystem::RecordCrewForHire(const std::string& levelId) {
    constexpr Matcher Pirates = GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember, GameMatcher::FSM);
    std::vector<Ref<RuntimeCrewObjectData>> records;
    for (const Ref<GameEntity>& pirate : Contexts::sharedInstance().game.GetEntities(Pirates)) {
        const Ref<IFSM>& state = pirate->fSM().currenState;
        if (!state) {
            const std::string name = pirate->hasObjectData() ? pirate->objectId() + " " : "";
            ErrorReporting::RecordException("Null on crew on SaveLevelRuntimeData",
                                            "Crew member " + name + "active state is null on level " + levelId + ".");
            continue;
        }
        // Ids 0 and 1 are recorded; from 2 upwards the pirate is left out.
        if (state->id > LastStateForHire) {
            continue;
        }
        const Ref<RuntimeCrewObjectData> record = crewObjectLoaderSystem->BuildCrewObjectData(pirate);
        // Compares the contents, not the references, so two pirates with equal records are written
        // once.
        if (!Lists::Any(records, [&](const Ref<RuntimeCrewObjectData>& earlier) { return *earlier == *record; })) {
            records.push_back(record);
        }
    }
    return records;
}

void LevelPersistentSystem::SaveZoneRuntimeData(const std::string& zoneId) {
    constexpr Matcher Persistent = GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::PersistZoneObject);
    auto objects =
        Lists::Select(Contexts::sharedInstance().game.GetEntities(Persistent), [&](const Ref<GameEntity>& object) {
            return zoneLevelObjectsLoader->BuildRuntimeZoneObjectData(object, zoneId);
        });
    const Ref<RuntimeLevelData> zone = RecordToRewrite(zoneId);
    zone->runtimeZoneObjects = std::move(objects);
    // Runs on the finished list and before the save, so whatever it changes in the record is
    // stored with it.
    dataValidationSystem->PatchAndReportMissingZoneObjects(zoneId, zone, /*triggerSpawnOfMissingObjects=*/true,
                                                           "(Save)");
    runtimeLevelDataService->SaveRuntimeLevelData(zoneId, zone);
}

// Narrower than what a save does: it is false for an island that is not kept after a visit,
// although saving there still writes the ship.
bool LevelPersistentSystem::CanSaveLevel(const std::string& levelId) {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    return level && (level->isIsland || level->isShip || level->isZone) && !level->dontPersistAfterVisit;
}

void LevelPersistentSystem::FlushDatabase() {
    // The switch stops this flush alone; records are still set in the store while it is off.
    if (enablePersistence) {
        database->Flush(/*saveToCloud=*/true);
    }
}

void LevelPersistentSystem::SavePlayerWeapons() {
    runtimeShipDataService->RefreshActiveEquipment();
}

void LevelPersistentSystem::SaveFigurehead() {
    runtimeShipDataService->RefreshActiveFigurehead(/*updateBoosts=*/false);
}

void LevelPersistentSystem::SaveShipComponents() {
    runtimeShipDataService->RefreshShipComponentData();
}

}  // namespace brinehold
