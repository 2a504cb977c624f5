/*
 * Loads the crew record on first use and builds from it, or from a list passed in, a map of table
 * rows by unique id. The query can also change data: when a unique id turns up a second time,
 * RemoveDuplicate takes an entry out of the owned crew in the cached record and reports it.
 */
#include "data/runtime/RuntimeCrewDataService.h"

#include <set>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"

namespace brinehold {

Ref<RuntimeCrewData> RuntimeCrewDataService::GetRuntimeCrewData() {
    if (!record) {
        record = database->Get<Ref<RuntimeCrewData>>(Constants::DB_KEY_CREW_DATA);
    }
    return record;
}

RuntimeCrewDataService::SortedCrew RuntimeCrewDataService::GetSortedCrewMembers(const CrewFilter& predicate) {
    return GetSortedCrewMembers(predicate, GetRuntimeCrewData()->availableCrewMembers);
}

RuntimeCrewDataService::SortedCrew RuntimeCrewDataService::GetSortedCrewMembers(
    const CrewFilter& predicate, const std::vector<Ref<RuntimePlayerCrewMemberData>>& playerCrewMembers) {
    std::set<std::uint64_t> met;
    std::vector<std::pair<std::uint64_t, Ref<CrewMemberData>>> rows;
    // `playerCrewMembers` can be the owned list itself, which RemoveDuplicate shrinks, so the loop
    // must not walk it directly.
    for (const Ref<RuntimePlayerCrewMemberData>& member : Lists::Where(playerCrewMembers, predicate)) {
        // The insert fails for an id already met: ids 7, 8, 7 give rows for 7 and 8, and the
        // second 7 is removed. Members that the predicate rejects are not looked at, so their
        // duplicates stay.
        if (!met.insert(member->uniqueId).second) {
            RemoveDuplicate(*member);
        } else if (const auto row =
                       ExpectRow(dataProviderSystem->GetCrewMemberData(member->id), "crew member", member->id)) {
            rows.emplace_back(member->uniqueId, row);
        }
    }
    SortedCrew sorted;
    // Sorted as a list before the merge, because the map is keyed by unique id and not by stars.
    sorted.Merge(Lists::OrderBy(std::move(rows), [](const auto& entry) { return entry.second->starLevel; }));
    return sorted;
}

void RuntimeCrewDataService::RemoveDuplicate(const RuntimePlayerCrewMemberData& duplicate) {
    // Compares whole members, not just ids, and removes one entry at most, so an equal twin stays
    // owned. `duplicate` is read again for the report, so the caller must hold it beyond the
    // removal.
    Lists::RemoveFirstIf(GetRuntimeCrewData()->availableCrewMembers,
                         [&](const auto& member) { return *member == duplicate; });
    ErrorReporting::RecordException("Duplicated crew member",
                                    Format("Crew member with unique id {0} was deleted from the available crew member "
                                           "lists because it was duplicated.",
                                           duplicate.uniqueId));
}

}  // namespace brinehold
