#pragma once

#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

class DatabaseService;
class DataProviderSystem;
struct GridObjectData;
struct RuntimeGridObjectData;
struct RuntimeLevelData;

/// Edits a level's saved record without loading the level. The caller stores the record afterwards. An empty entry
/// of the record's object list, as a damaged save may hold, is no object: it is passed over and left where it is.
///
/// Where cells are cleared, what stood there goes into a mail part, if one is given. An *important* object of one cell
/// takes another object's place instead, and that one is mailed. A *replaceable* object is simply removed.
namespace MigrationUtils {

using Ids = std::vector<std::string>;
/// The enclosures of a letter that is being put together, one line for each object id.
using MailPart = std::vector<RuntimePlayerMessagePayloadData>;
/// For each cell, the ids of the clouds that cover it.
using CloudsByPosition = OrderedMap<IntVector2, Ids>;

/// prefix + n + suffix for n from `first` to `last`: the numbered families that the migrations list by the dozen.
Ids NumberedIds(const std::string& prefix, int first, int last, const std::string& suffix = {});

/// Puts the object first in the level's list, whatever is on its cell.
Ref<RuntimeGridObjectData> CreateBasicRuntimeObject(RuntimeLevelData& runtimeLevelData, int x, int y,
                                                    const std::string& id, const std::string& typeId);
bool DoesGridObjectExist(const RuntimeLevelData& runtimeLevelData, const std::string& gridObjectId);
/// The first object whose footprint covers the cell.
Ref<RuntimeGridObjectData> FindObjectOnCell(DataProviderSystem& dataProviderSystem,
                                            const RuntimeLevelData& runtimeLevelData, int x, int y);
bool IsOneCellSize(const GridObjectData& gridObjectData);
bool IsOneCellSize(const GridObjectData& gridObjectData, IntVector2& objectsSize);
bool IsDeadLand(const RuntimeGridObjectData& data);
bool IsTypeCloud(const std::string& objectTypeId);
/// Whether it stands on one of the two cells of the island's shop.
bool IsShopObject(const RuntimeGridObjectData& data);

/// The first object that may give up its place; none when the important object is larger than a cell.
Ref<RuntimeGridObjectData> FindSingleCellNonImportantObject(const RuntimeLevelData& runtimeLevelData,
                                                            const GridObjectData& importantObjectGridObjectData,
                                                            const Ids& importantObjectIds);
/// Moves the object to the place of such an object, which it returns, removed or moved to the vacated cell.
Ref<RuntimeGridObjectData> SwitchPositionWithObjectFromLevel(DataProviderSystem& dataProviderSystem,
                                                             RuntimeLevelData& runtimeLevelData,
                                                             RuntimeGridObjectData& runtimeGridObjectData,
                                                             const Ids& importantObjectIds,
                                                             bool removeNonImportantObject);
/// A cloud stays. An important object with nowhere to go is mailed after all, or stays when there is no mail part.
void EmptyCellBySendingObjectsToMailBox(DataProviderSystem& dataProviderSystem, RuntimeLevelData& runtimeLevelData,
                                        int x, int y, const Ids& importantObjectIds,
                                        MailPart* mailObjectsPart = nullptr, const Ids& replaceableObjectIds = {});
/// Clears the object's cells first. An id that the tables lack is reported and throws.
Ref<RuntimeGridObjectData> SpawnRuntimeObject(DataProviderSystem& dataProviderSystem,
                                              RuntimeLevelData& runtimeLevelData, const std::string& objectId, int x,
                                              int y, const Ids& importantObjectIds,
                                              MailPart* objectsSendPartEmail = nullptr,
                                              const Ids& replaceableObjectIds = {});
std::vector<Ref<RuntimeGridObjectData>> SpawnRuntimeObjects(
    DataProviderSystem& dataProviderSystem, RuntimeLevelData& runtimeLevelData, const std::string& objectId,
    const std::vector<IntVector2>& positions, const Ids& importantObjectIds, MailPart* objectsSendPartMail = nullptr,
    const Ids& replaceableObjectIds = {});
/// Also takes them out from under dead land, which stays.
void RemoveGridObjects(RuntimeLevelData& runtimeLevelData, const Ids& objectIdsToRemove);
/// The cells whose clouds are all gone.
std::vector<IntVector2> FilterUnlockedObjectIdPositions(const CloudsByPosition& cloudsByPosition,
                                                        const RuntimeLevelData& runtimeLevelData);

MailPart CreateObjectsMailMessage();
void AddObjectsToMailMessage(MailPart& objectsMessagePart, const std::string& gridObjectId, int quantity,
                             const std::string& icon = {});
/// An empty part sends nothing.
void SendObjectsToMail(const MailPart& objectsMessagePart, const std::string& templateID);
/// Without a template id every letter counts. A wonder counts at any of its tiers.
int ObjectsInMailboxAmount(const std::string& objectId, const std::string& templateId = {});
bool DoesObjectExistsInMailbox(const std::string& objectId, const std::string& templateId = {});
bool IsWonder(const std::string& objectId);
bool WonderTypeMatches(const std::string& wonderObjectInMail, const std::string& wonderObjectMissing);

/// Turns the registry of failed uploads from a map, as old saves have it, into a list of its keys.
void CleanFailedCloudSaveKeys(DatabaseService& databaseService);

}  // namespace MigrationUtils

}  // namespace brinehold
