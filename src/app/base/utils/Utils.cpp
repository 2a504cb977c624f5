/*
 * Hands out ids from a stored counter, compares versions and rejects missing arguments.
 */
#include "app/base/utils/Utils.h"

#include "app/base/constants/DataKeys.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Errors.h"

namespace brinehold::Utils {

std::uint64_t GenerateUniqueId(DatabaseService& database) {
    const auto id = database.Get<std::uint64_t>(Constants::DB_KEY_GLOBAL_UNIQUE_ID, 0);
    // The store holds the next id, not the last one given: the first call returns 0 and leaves 1.
    database.Set(Constants::DB_KEY_GLOBAL_UNIQUE_ID, id + 1, /*persist=*/true, /*flush=*/false);
    return id;
}

bool IsEarlierVersion(const Version& version, const std::optional<Version>& compareTo) {
    // Equal versions give false too.
    return compareTo && version < *compareTo;
}

void ArgumentNotNull(bool isPresent, std::string_view parameterName) {
    if (!isPresent) {
        throw ArgumentError(Format("The argument {0} is missing", parameterName));
    }
}

}  // namespace brinehold::Utils
