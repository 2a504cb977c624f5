/*
 * Looks up the rows behind skirmishes, strongholds, challenges, tribes, fleet invasions and
 * leagues. Plain lookups hand `tables` a root key, the member to compare and the wanted value.
 * Those that need a range, a position or a random draw take the row list and choose from it here.
 * The methods keep no results of their own, so they depend on the tables being loaded but not on
 * the order in which they are called.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/battles/ChallengeData.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/battles/StrongholdUpgradeData.h"
#include "data/records/battles/TribeData.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"

namespace brinehold {

Ref<SkirmishData> DataProviderSystem::GetSkirmish(const std::string& id) {
    return tables->Find<SkirmishesDataRoot>(Constants::DB_KEY_SKIRMISHES_DATA_ROOT, &SkirmishData::id, id);
}

Ref<SkirmishData> DataProviderSystem::GetSkirmishDataByZoneObjectId(const std::string& zoneObjectId) {
    return tables->Scan<SkirmishesDataRoot>(Constants::DB_KEY_SKIRMISHES_DATA_ROOT, &SkirmishData::zoneObjectId,
                                            zoneObjectId);
}

Ref<StrongholdData> DataProviderSystem::GetStrongholdData(const std::string& id) {
    return tables->FindGuarded<StrongholdDataRoot>(Constants::DB_KEY_STRONGHOLDS_DATA_ROOT,
                                                   &StrongholdData::strongholdId, id);
}

Ref<StrongholdBattleData> DataProviderSystem::GetStrongholdBattleData(const std::string& battleId) {
    return tables->FindGuarded<StrongholdBattleDataRoot>(Constants::DB_KEY_STRONGHOLDS_BATTLE_DATA_ROOT,
                                                         &StrongholdBattleData::id, battleId);
}

// Returns a copy of the list, so a caller may sort or trim it without touching the table. The rows
// inside are still the shared ones.
std::vector<Ref<StrongholdBattleData>> DataProviderSystem::GetAllStrongholdBattleData() {
    const Ref<StrongholdBattleDataRoot> table =
        tables->RootOrNone<StrongholdBattleDataRoot>(Constants::DB_KEY_STRONGHOLDS_BATTLE_DATA_ROOT);
    return table ? table->root : std::vector<Ref<StrongholdBattleData>>{};
}

Ref<ChallengeData> DataProviderSystem::GetChallengeData(const std::string& challengeId) {
    return tables->FindGuarded<ChallengeDataRoot>(Constants::DB_KEY_CHALLENGES_DATA_ROOT, &ChallengeData::challengeId,
                                                  challengeId);
}

Ref<StrongholdUpgradeData> DataProviderSystem::GetStrongholdUpgradeData(const std::string& id) {
    return tables->FindGuarded<StrongholdUpgradeDataRoot>(Constants::DB_KEY_STRONGHOLD_UPGRADES_DATA_ROOT,
                                                          &StrongholdUpgradeData::upgradeId, id);
}

Ref<TribeData> DataProviderSystem::GetTribeData(const std::string& tribesId) {
    return tables->Find<TribesDataRoot>(Constants::DB_KEY_TRIBES_DATA_ROOT, &TribeData::id, tribesId);
}

// Ignored ids are removed before the draw, so one call is enough and no redraw is needed. With
// convoys A and B, ignoring A leaves only B to pick, and ignoring both gives an empty `Ref`.
Ref<TribeData> DataProviderSystem::GetRandomConvoyTribeData(const std::vector<std::string>& ignoreIds) {
    const auto& tribes = tables->Rows<TribesDataRoot>(Constants::DB_KEY_TRIBES_DATA_ROOT);
    const auto convoys = Lists::Where(tribes, [&](const Ref<TribeData>& tribe) {
        return tribe->tribeType == TribeType::Convoy && !Lists::Contains(ignoreIds, tribe->id);
    });
    return convoys.empty() ? nullptr : Random::Pick(convoys);
}

Ref<FleetInvasionBattleData> DataProviderSystem::GetFleetInvasionBattleData(const std::string& id) {
    return tables->Find<FleetInvasionBattleDataRoot>(Constants::DB_KEY_FLEET_INVASION_BATTLE_DATA_ROOT,
                                                     &FleetInvasionBattleData::id, id);
}

// The index is a zero-based position in the table, so reordering the rows changes which battle a
// given index means.
Ref<FleetInvasionBattleData> DataProviderSystem::GetFleetInvasionBattleData(int index) {
    const auto& battles = tables->Rows<FleetInvasionBattleDataRoot>(Constants::DB_KEY_FLEET_INVASION_BATTLE_DATA_ROOT);
    // `std::ssize` is signed, which keeps the comparison with `index` free of unsigned conversion.
    // With three rows, 0 to 2 give a row, while -1 and 3 give an empty `Ref`.
    return index >= 0 && index < std::ssize(battles) ? battles.at(index) : nullptr;
}

Ref<FleetInvasionData> DataProviderSystem::GetFleetInvasionData(const std::string& id) {
    return tables->Find<FleetInvasionDataRoot>(Constants::DB_KEY_FLEET_INVASION_DATA_ROOT, &FleetInvasionData::id, id);
}

// Keeps the highest `totalPirateLevel` that does not exceed the count, whatever the order of the
// rows. For levels 10, 30, 20 and a count of 25, it takes 10, skips 30 and ends with 20. A count
// below the lowest level gives an empty `Ref`.
Ref<FleetInvasionData> DataProviderSystem::GetFleetInvasionData(int totalFleetTrophyCount) {
    Ref<FleetInvasionData> best;
    for (const Ref<FleetInvasionData>& invasion : GetAllFleetInvasionData()) {
        const int level = invasion->totalPirateLevel;
        // Because of `>=`, the last of several rows with the same level wins, unlike the lookups
        // that give the first match.
        if (level <= totalFleetTrophyCount && (!best || level >= best->totalPirateLevel)) {
            best = invasion;
        }
    }
    return best;
}

const std::vector<Ref<FleetInvasionData>>& DataProviderSystem::GetAllFleetInvasionData() {
    return tables->Rows<FleetInvasionDataRoot>(Constants::DB_KEY_FLEET_INVASION_DATA_ROOT);
}

std::vector<Ref<PvpLeagueData>> DataProviderSystem::GetAllSubLeagueData(const std::string& leagueId) {
    return tables->ScanAll<PvpLeagueDataRoot>(Constants::DB_KEY_PVP_LEAGUE_DATA_ROOT, &PvpLeagueData::LeagueId,
                                              leagueId);
}

// The rows of one league share its `LeagueId`, so duplicates are dropped to name each league once.
// The results are ids that `GetAllSubLeagueData` accepts.
std::vector<std::string> DataProviderSystem::GetAllLeagueNames() {
    const auto& leagues = tables->Rows<PvpLeagueDataRoot>(Constants::DB_KEY_PVP_LEAGUE_DATA_ROOT);
    return Lists::Distinct(Lists::Select(leagues, [](const Ref<PvpLeagueData>& league) { return league->LeagueId; }));
}

Ref<PvpLeagueData> DataProviderSystem::GetLeagueDataForTrophyCount(int trophyCount) {
    const auto& leagues = tables->Rows<PvpLeagueDataRoot>(Constants::DB_KEY_PVP_LEAGUE_DATA_ROOT);
    return Lists::FindFirst(leagues, [&](const Ref<PvpLeagueData>& league) {
        // Both bounds are inclusive, and a `MaxTrophies` below 1 means no upper bound. With rows 0
        // to 99, 100 to 199 and 200 to 0, a count of 199 gives the second row and 5000 the third.
        // The first match wins, so an open-ended row has to come after the bounded rows that start
        // above it, or it hides them.
        return league->MinTrophies <= trophyCount && (league->MaxTrophies < 1 || trophyCount <= league->MaxTrophies);
    });
}

Ref<PvpLeagueData> DataProviderSystem::GetLeagueDataForLowestTrophyCount() {
    Ref<PvpLeagueData> lowest;
    for (const auto& league : tables->Rows<PvpLeagueDataRoot>(Constants::DB_KEY_PVP_LEAGUE_DATA_ROOT)) {
        // The strict comparison keeps the earliest row when several share the lowest
        // `MinTrophies`. An empty table leaves `lowest` empty.
        if (!lowest || league->MinTrophies < lowest->MinTrophies) {
            lowest = league;
        }
    }
    return lowest;
}

}  // namespace brinehold
