/*
 * Draws a new random amount between the stored bounds on each call.
 */
#include "data/records/common/FloatRange.h"

#include "platform/core/Random.h"

namespace brinehold {

float FloatRange::GetRange() const {
    return Random::Range(min, max);
}

}  // namespace brinehold
