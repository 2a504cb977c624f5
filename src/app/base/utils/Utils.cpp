#include "app/base/utils/Utils.h"

#include "data/store/DatabaseService.h"
#include "platform/core/Errors.h"

namespace brinehold::Utils {
namespace {

constexpr char UniqueIdKey[] = "global_unique_id";

}  // namespace

std::uint64_t GenerateUniqueId(DatabaseService& database) {
    const auto id = database.Get<std::uint64_t>(UniqueIdKey, 0);
    database.Set(UniqueIdKey, id + 1, /*persist=*/true, /*flush=*/false);
    return id;
}

bool IsEarlierVersion(const Version& version, const std::optional<Version>& compareTo) {
    return compareTo && version < *compareTo;
}

void ArgumentNotNull(bool isPresent, std::string_view parameterName) {
    if (!isPresent) {
        throw ArgumentError(Format("The argument {0} is missing", parameterName));
    }
}

}  // namespace brinehold::Utils
