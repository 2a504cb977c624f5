/*
 * Helpers that edit the list of objects in a saved level: they find what covers a cell, clear
 * cells, place new objects and collect what was displaced for the mailbox. `SpawnRuntimeObject`
 * ties most of them together, clearing each cell of the new object's footprint before it adds the
 * object. Displaced ids gather in a `MailPart` that the caller owns, and nothing reaches the
 * player until that part is given to `SendObjectsToMail`. Sizes come from the data rows, not from
 * the saved objects, so an id without a row cannot be located on a cell.
 */
#include "data/versions/MigrationUtils.h"

#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace MigrationUtils {
namespace {

constexpr char CLOUD_SAVE_FAILED_KEYS_REGISTRY[] = "cloud_save_failed_keys_registry";
// `FindSingleCellNonImportantObject` passes over objects that stand here, so they are not moved or
// mailed to make room.
constexpr IntVector2 ShopCells[] = {{0, 8}, {0, 9}};

// The outer list runs along x and the inner one along y: two lists of three entries give {2, 3}.
// The height is read from the first list. A row without a footprint counts as one cell.
IntVector2 SizeOf(const GridObjectData& row) {
    if (row.footprintData.empty()) {
        return {1, 1};
    }
    return {static_cast<int>(row.footprintData.size()), static_cast<int>(row.footprintData.front().size())};
}

// Lists the cells covered by an object whose lowest corner is at x, y. Two lists of one entry at
// (4, 7) give (4, 7) and (5, 7). The values inside the footprint are not looked at.
std::vector<IntVector2> CellsOf(const GridObjectData& row, int x, int y) {
    if (row.footprintData.empty()) {
        return {{x, y}};
    }
    std::vector<IntVector2> cells;
    for (int across = 0; across < std::ssize(row.footprintData); ++across) {
        for (int along = 0; along < std::ssize(row.footprintData.at(across)); ++along) {
            cells.emplace_back(x + across, y + along);
        }
    }
    return cells;
}

}  // namespace

// Both ends are included: 1 to 3 gives three ids. When `first` is greater than `last`, the result
// is empty.
Ids NumberedIds(const std::string& prefix, int first, int last, const std::string& suffix) {
    Ids ids;
    for (int number = first; number <= last; ++number) {
        ids.push_back(prefix + ToText(number) + suffix);
    }
    return ids;
}

// Does not look at what already stands on the cell, so callers clear it beforehand. The returned
// object is the one in the level, and changes to it change the save.
Ref<RuntimeGridObjectData> CreateBasicRuntimeObject(RuntimeLevelData& runtimeLevelData, int x, int y,
                                                    const std::string& id, const std::string& typeId) {
    const auto object = MakeRef<RuntimeGridObjectData>();
    object->x = x;
    object->y = y;
    object->id = id;
    object->typeId = typeId;
    // Goes to the front, so searches that take the first match meet the new object before older
    // ones.
    runtimeLevelData.runtimeGridObjects.insert(runtimeLevelData.runtimeGridObjects.begin(), object);
    return object;
}

// Compares the objects' own ids only. An object contained in dead land is not found.
bool DoesGridObjectExist(const RuntimeLevelData& runtimeLevelData, const std::string& gridObjectId) {
    return Lists::Any(runtimeLevelData.runtimeGridObjects,
                      [&](const auto& object) { return object && object->id == gridObjectId; });
}

Ref<RuntimeGridObjectData> FindObjectOnCell(DataProviderSystem& dataProviderSystem,
                                            const RuntimeLevelData& runtimeLevelData, int x, int y) {
    return Lists::FindFirst(runtimeLevelData.runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
        if (!object) {
            return false;
        }
        const Ref<GridObjectData> row = dataProviderSystem.GetGridObjectData(object->id);
        if (!row) {
            return false;
        }
        const IntVector2 size = SizeOf(*row);
        // The object's position is its lowest corner. With x = 3 and a width of 2 it covers 3 and
        // 4: for cell 4, 3 > 4 - 2 holds, while for cell 5, 3 > 5 - 2 does not.
        return object->x <= x && object->x > x - size.x && object->y <= y && object->y > y - size.y;
    });
}

bool IsOneCellSize(const GridObjectData& gridObjectData) {
    return SizeOf(gridObjectData) == IntVector2(1, 1);
}

bool IsOneCellSize(const GridObjectData& gridObjectData, IntVector2& objectsSize) {
    objectsSize = SizeOf(gridObjectData);
    return IsOneCellSize(gridObjectData);
}

bool IsDeadLand(const RuntimeGridObjectData& data) {
    return data.typeId == Constants::OBJECT_TYPE_DEAD_LAND;
}

bool IsTypeCloud(const std::string& objectTypeId) {
    return objectTypeId == Constants::OBJECT_TYPE_CLOUD;
}

bool IsShopObject(const RuntimeGridObjectData& data) {
    // Judged by the object's own position, whatever its id or type.
    return Lists::Contains(ShopCells, IntVector2(data.x, data.y));
}

// Picks the first object in list order that may give up its place. Null means that there is none,
// or that the important object needs more than one cell.
Ref<RuntimeGridObjectData> FindSingleCellNonImportantObject(const RuntimeLevelData& runtimeLevelData,
                                                            const GridObjectData& importantObjectGridObjectData,
                                                            const Ids& importantObjectIds) {
    if (!IsOneCellSize(importantObjectGridObjectData)) {
        return nullptr;
    }
    return Lists::FindFirst(runtimeLevelData.runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
        if (!object) {
            return false;
        }
        // Either the id or the type is enough to count as a cloud.
        const bool isCloud = Strings::Contains(object->id, Constants::OBJECT_TYPE_CLOUD) || IsTypeCloud(object->typeId);
        return !isCloud && !Lists::Contains(importantObjectIds, object->id) && !IsDeadLand(*object) &&
               !IsShopObject(*object);
    });
}

// Moves the given object to the place of a less important one. With `removeNonImportantObject` the
// other leaves the level, otherwise the two trade places. Returns the other object so that the
// caller can mail it, or null when nothing was moved. The given object's id needs a data row and
// should be in `importantObjectIds`, or the search could pick the object itself.
Ref<RuntimeGridObjectData> SwitchPositionWithObjectFromLevel(DataProviderSystem& dataProviderSystem,
                                                             RuntimeLevelData& runtimeLevelData,
                                                             RuntimeGridObjectData& runtimeGridObjectData,
                                                             const Ids& importantObjectIds,
                                                             bool removeNonImportantObject) {
    const Ref<GridObjectData> row = dataProviderSystem.GetGridObjectData(runtimeGridObjectData.id);
    const Ref<RuntimeGridObjectData> other =
        FindSingleCellNonImportantObject(runtimeLevelData, *row, importantObjectIds);
    if (!other) {
        return nullptr;
    }
    if (removeNonImportantObject) {
        runtimeGridObjectData.x = other->x;
        runtimeGridObjectData.y = other->y;
        Lists::RemoveFirst(runtimeLevelData.runtimeGridObjects, other);
    } else {
        std::swap(runtimeGridObjectData.x, other->x);
        std::swap(runtimeGridObjectData.y, other->y);
    }
    return other;
}

// Frees one cell, with the outcome decided by the first case that applies. Replaceable objects
// vanish without mail, dead land goes and its content is mailed, and clouds stay. A one-cell
// important object is moved if possible, and anything left is removed and mailed. Without a mail
// part, nothing is mailed.
void EmptyCellBySendingObjectsToMailBox(DataProviderSystem& dataProviderSystem, RuntimeLevelData& runtimeLevelData,
                                        int x, int y, const Ids& importantObjectIds, MailPart* mailObjectsPart,
                                        const Ids& replaceableObjectIds) {
    const Ref<RuntimeGridObjectData> object = FindObjectOnCell(dataProviderSystem, runtimeLevelData, x, y);
    if (!object) {
        return;
    }
    const auto remove = [&] { Lists::RemoveFirst(runtimeLevelData.runtimeGridObjects, object); };
    const auto mail = [&](const std::string& id) {
        // The id is empty when dead land contains nothing.
        if (mailObjectsPart && !id.empty()) {
            AddObjectsToMailMessage(*mailObjectsPart, id, 1);
        }
    };

    // Checked first, so being replaceable outweighs being important.
    if (Lists::Contains(replaceableObjectIds, object->id)) {
        remove();
        return;
    }
    if (IsDeadLand(*object)) {
        remove();
        if (!Lists::Contains(replaceableObjectIds, object->deadLandContainedGridObject)) {
            mail(object->deadLandContainedGridObject);
        }
        return;
    }
    if (IsTypeCloud(object->typeId)) {
        return;
    }
    if (Lists::Contains(importantObjectIds, object->id) &&
        IsOneCellSize(*dataProviderSystem.GetGridObjectData(object->id))) {
        if (const auto displaced = SwitchPositionWithObjectFromLevel(dataProviderSystem, runtimeLevelData, *object,
                                                                     importantObjectIds, true)) {
            // The important object now stands elsewhere in the level, so it is the one that lost
            // its place that is mailed.
            mail(displaced->id);
            return;
        }
        // With no mail to put it in, the important object would be lost, so it stays on the cell.
        if (!mailObjectsPart) {
            return;
        }
    }
    remove();
    // The local reference keeps the object alive after its removal from the list, so its id can
    // still be read.
    mail(object->id);
}

Ref<RuntimeGridObjectData> SpawnRuntimeObject(DataProviderSystem& dataProviderSystem,
                                              RuntimeLevelData& runtimeLevelData, const std::string& objectId, int x,
                                              int y, const Ids& importantObjectIds, MailPart* objectsSendPartEmail,
                                              const Ids& replaceableObjectIds) {
    const Ref<GridObjectData> row = dataProviderSystem.GetGridObjectData(objectId);
    if (!row) {
        // Thrown before any cell is touched, so an unknown id leaves the level as it was.
        const ArgumentError error("[Migration Utils] - Spawn runtime object " + objectId +
                                  " failed as it doesn't exist in the data");
        ErrorReporting::RecordException(error);
        throw error;
    }
    // A larger object in the way goes as soon as one of its cells is reached, and its other cells
    // are then found free, so it is mailed once.
    for (const IntVector2 cell : CellsOf(*row, x, y)) {
        EmptyCellBySendingObjectsToMailBox(dataProviderSystem, runtimeLevelData, cell.x, cell.y, importantObjectIds,
                                           objectsSendPartEmail, replaceableObjectIds);
    }
    // Must come after the clearing: an object added earlier would itself be found on these cells
    // and removed or moved. Clouds are not cleared, so the new object can share a cell with one.
    return CreateBasicRuntimeObject(runtimeLevelData, x, y, objectId, row->typeId);
}

std::vector<Ref<RuntimeGridObjectData>> SpawnRuntimeObjects(
    DataProviderSystem& dataProviderSystem, RuntimeLevelData& runtimeLevelData, const std::string& objectId,
    const std::vector<IntVector2>& positions, const Ids& importantObjectIds, MailPart* objectsSendPartMail,
    const Ids& replaceableObjectIds) {
    // Gives one object per position, in the same order. Copies are placed one after another, so if
    // two overlap, the later one treats the earlier as any other object in its way.
    return Lists::Select(positions, [&](IntVector2 cell) {
        return SpawnRuntimeObject(dataProviderSystem, runtimeLevelData, objectId, cell.x, cell.y, importantObjectIds,
                                  objectsSendPartMail, replaceableObjectIds);
    });
}

void RemoveGridObjects(RuntimeLevelData& runtimeLevelData, const Ids& objectIdsToRemove) {
    for (const Ref<RuntimeGridObjectData>& object : runtimeLevelData.runtimeGridObjects) {
        // Dead land stays in place and only loses its content. With the id cleared, emptying that
        // cell later mails nothing.
        if (object && IsDeadLand(*object) && Lists::Contains(objectIdsToRemove, object->deadLandContainedGridObject)) {
            object->deadLandContainedGridObject.clear();
        }
    }
    std::erase_if(runtimeLevelData.runtimeGridObjects,
                  [&](const auto& object) { return object && Lists::Contains(objectIdsToRemove, object->id); });
}

// Returns the cells whose clouds have all gone from the level. A cell with two cloud ids is left
// out while either remains, and a cell with no cloud ids counts as cleared.
std::vector<IntVector2> FilterUnlockedObjectIdPositions(const CloudsByPosition& cloudsByPosition,
                                                        const RuntimeLevelData& runtimeLevelData) {
    std::vector<IntVector2> cleared;
    for (const auto& [cell, cloudIds] : cloudsByPosition) {
        if (!Lists::Any(cloudIds, [&](const std::string& id) { return DoesGridObjectExist(runtimeLevelData, id); })) {
            cleared.push_back(cell);
        }
    }
    return cleared;
}

MailPart CreateObjectsMailMessage() {
    return {};
}

// Keeps one line per object id: adding the same id twice with quantity 1 gives a single line of 2.
// The icon of the first call stays, and later ones are ignored.
void AddObjectsToMailMessage(MailPart& objectsMessagePart, const std::string& gridObjectId, int quantity,
                             const std::string& icon) {
    const auto isOfObject = [&](const auto& line) { return line.gridObjectId == gridObjectId; };
    if (RuntimePlayerMessagePayloadData* line = Lists::TryFind(objectsMessagePart, isOfObject)) {
        line->quantity += quantity;
    } else {
        objectsMessagePart.push_back({.gridObjectId = gridObjectId, .icon = icon, .quantity = quantity});
    }
}

void SendObjectsToMail(const MailPart& objectsMessagePart, const std::string& templateID) {
    // With nothing collected, no message is sent, so callers need not check for it.
    if (!objectsMessagePart.empty()) {
        Injected<MailBoxSystem>()->SendMessage(templateID, objectsMessagePart);
    }
}

// Adds up quantities over the player's messages, whether or not they come from one template. An
// empty `templateId` counts them all.
int ObjectsInMailboxAmount(const std::string& objectId, const std::string& templateId) {
    const Ref<RuntimePlayerData> player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData();
    int amount = 0;
    for (const Ref<RuntimePlayerMessageData>& message : player->messages) {
        if (!templateId.empty() && message->templateId != templateId) {
            continue;
        }
        for (const RuntimePlayerMessagePayloadData& line : message->payload) {
            if (line.gridObjectId == objectId ||
                (IsWonder(objectId) && WonderTypeMatches(line.gridObjectId, objectId))) {
                amount += line.quantity;
            }
        }
    }
    return amount;
}

bool DoesObjectExistsInMailbox(const std::string& objectId, const std::string& templateId) {
    return ObjectsInMailboxAmount(objectId, templateId) > 0;
}

bool IsWonder(const std::string& objectId) {
    return Strings::Contains(objectId, "_wonder_");
}

// Only the first two parts between underscores are compared: "sea_wonder_1" matches "sea_wonder_3"
// but not "sky_wonder_1". An id with fewer than two parts matches nothing.
bool WonderTypeMatches(const std::string& wonderObjectInMail, const std::string& wonderObjectMissing) {
    const std::vector<std::string> mailed = Strings::Split(wonderObjectInMail, '_');
    const std::vector<std::string> missing = Strings::Split(wonderObjectMissing, '_');
    return mailed.size() >= 2 && missing.size() >= 2 && mailed.at(0) == missing.at(0) && mailed.at(1) == missing.at(1);
}

// Rewrites the registry from a map to a list of its keys and drops the values. It can run again
// without harm, since a stored list fails to read as a map and is left alone.
void CleanFailedCloudSaveKeys(DatabaseService& databaseService) {
    if (!databaseService.HasKey(CLOUD_SAVE_FAILED_KEYS_REGISTRY)) {
        return;
    }
    try {
        const auto registry =
            databaseService.Get<OrderedMap<std::string, std::string>>(CLOUD_SAVE_FAILED_KEYS_REGISTRY);
        databaseService.Set(CLOUD_SAVE_FAILED_KEYS_REGISTRY, registry.Keys(), /*persist=*/true);
    } catch (const JsonError&) {
        // It is a list already.
    }
}

}  // namespace MigrationUtils

}  // namespace brinehold
