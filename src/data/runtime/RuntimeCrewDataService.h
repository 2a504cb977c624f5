#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/queries/ICacheHandler.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class DataProviderSystem;
struct CrewMemberData;
struct RuntimeCrewData;
struct RuntimePlayerCrewMemberData;

/// Keeps the crew record at hand. Callers change it in place.
class RuntimeCrewDataService : public ICacheHandler {
public:
    using CrewFilter = std::function<bool(const Ref<RuntimePlayerCrewMemberData>&)>;
    /// The table rows of crew members, by unique id.
    using SortedCrew = OrderedMap<std::uint64_t, Ref<CrewMemberData>>;

    Ref<RuntimeCrewData> GetRuntimeCrewData();
    void ClearCache() override { record = nullptr; }

    /// The owned members that match, fewest stars first. One that is met twice is reported and loses one of its
    /// entries among the owned.
    SortedCrew GetSortedCrewMembers(const CrewFilter& predicate);
    SortedCrew GetSortedCrewMembers(const CrewFilter& predicate,
                                    const std::vector<Ref<RuntimePlayerCrewMemberData>>& playerCrewMembers);

private:
    void RemoveDuplicate(const RuntimePlayerCrewMemberData& duplicate);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> database;
    Ref<RuntimeCrewData> record;
};

}  // namespace brinehold
