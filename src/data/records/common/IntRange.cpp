/*
 * Hands both bounds unchanged to the integer draw of Random.
 */
#include "data/records/common/IntRange.h"

#include "platform/core/Random.h"

namespace brinehold {

int IntRange::GetRange() const {
    return Random::Range(min, max);
}

}  // namespace brinehold
