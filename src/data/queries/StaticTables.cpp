#include "data/queries/StaticTables.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"

namespace brinehold {

void StaticTables::ThrowNotLoaded(const char* key) {
    throw ContentError(fmt::format("The table \"{}\" is not loaded.", key));
}

}  // namespace brinehold
