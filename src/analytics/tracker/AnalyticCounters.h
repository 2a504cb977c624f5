#pragma once

#include <string>

#include "platform/core/OrderedMap.h"

namespace brinehold {

/// What has happened on this visit to a sea zone. The damage sums also start over with every battle.
struct ZoneCounters {
    int PlayerKilledCount = 0;
    int PlayerKilledByBossCount = 0;
    int ArmedShipKilled = 0;
    int NonArmedShipKilled = 0;
    int BossDestroyed = 0;
    int ZoneBossDestroyed = 0;
    int KrakenDestroyed = 0;
    int ShipwrecksHarvested = 0;
    int DestroyedEnemyCount = 0;
    int LootBoxesCollectedFromZoneCount = 0;
    float DamageTaken = 0;
    float DamageDealt = 0;
    float DamageTakenFromBoss = 0;
    float DamageDealtToBoss = 0;
    float XpEarned = 0;
    OrderedMap<std::string, int> destroyedEnemies;
    OrderedMap<std::string, int> lootboxesCollectedFromZone;
};

/// What has been gathered since the player entered the level.
struct HarvestCounters {
    int WoodHarvested = 0;
    int RopeHarvested = 0;
    int ClothHarvested = 0;
    int IronHarvested = 0;
    int SaltHarvested = 0;
    int WheatHarvested = 0;
};

/// The tallies that play adds to. Each group is cleared by the event that reports it.
struct AnalyticCounters {
    ZoneCounters zone;
    HarvestCounters harvest;
};

}  // namespace brinehold
