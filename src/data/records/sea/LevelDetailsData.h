#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "data/records/common/TableRoot.h"
#include "data/records/enums/GridType.h"
#include "data/records/enums/IslandType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A place the player can be: an island, the ship's deck, a sea zone or a battle. The "is..." flags say which.
struct LevelDetailsData {
    std::string id;
    bool isShip = false;
    bool isIsland = false;
    bool isTavern = false;
    bool isZone = false;
    bool isArena = false;
    bool isPvp = false;
    bool isSkirmish = false;
    bool isFleetInvasion = false;
    /// Going there does not make it the island at which the ship is moored.
    bool ignoreIslandDocking = false;
    /// Starts afresh on every visit.
    bool dontPersistAfterVisit = false;
    /// An island's object at sea; for a deck, the id of the ship's stats.
    std::string zoneObjectId;
    GridType gridType = GridType::Cart;
    FloatVector3 cameraPosition;
    /// Crew slots that this deck adds.
    int increaseCrewSize = 0;
    int maxPremiumChestCount = 0;
    int mapPiecesUnlock = 0;
    /// The pirate level needed to land.
    int shipLevelUnlock = 0;
    std::string backgroundTemplate;
    /// Seconds before a tribe may take the island again.
    float autoInvadeTime = 0;
    IslandType islandType = IslandType::None;
    /// Tribe ids and weights.
    std::vector<std::pair<std::string, int>> autoInvadeTribes;
    bool freeQuickTravel = false;
    std::string backgroundAudioId;
    /// The chests that come with upgrading the ship to this deck.
    std::string upgradeLoot;

    /// One of autoInvadeTribes by weight; empty when there is none.
    std::string GetRandomTribeId() const;

    JSON_RECORD(LevelDetailsData, id, isShip, isIsland, isTavern, isZone, isArena, isPvp, isSkirmish, isFleetInvasion,
                ignoreIslandDocking, dontPersistAfterVisit, zoneObjectId, (gridType, "gridType", JsonField::EnumAsName),
                cameraPosition, increaseCrewSize, maxPremiumChestCount, mapPiecesUnlock, shipLevelUnlock,
                backgroundTemplate, autoInvadeTime, islandType, autoInvadeTribes, freeQuickTravel, backgroundAudioId,
                upgradeLoot);
};

TABLE_ROOT(LevelDetailsDataRoot, LevelDetailsData);

}  // namespace brinehold
