/*
 * Builds the error, naming the table's key, that ends any read requiring an absent table.
 */
#include "data/queries/StaticTables.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace brinehold {

void StaticTables::ThrowNotLoaded(const char* key) {
    throw ContentError(Format("The table \"{0}\" is not loaded.", key));
}

}  // namespace brinehold
