/*
 * Scans the entries with the outer index first and stops at the first pivot, so {{0, 1}, {-1, 1}}
 * gives (1, 0).
 */
#include "island/grid/Footprint.h"

namespace brinehold {

IntVector2 Footprint::GetPivotPositionInFootprint() const {
    for (int outer = 0; outer < std::ssize(data); ++outer) {
        for (int inner = 0; inner < std::ssize(data.at(outer)); ++inner) {
            if (data.at(outer).at(inner) == Pivot) {
                return {outer, inner};
            }
        }
    }
    return {0, 0};
}

}  // namespace brinehold
