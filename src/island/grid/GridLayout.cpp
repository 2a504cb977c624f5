/*
 * Turns rows and columns into ground points, either straight or skewed for the isometric
 * projection.
 */
#include "island/grid/GridLayout.h"

namespace brinehold::GridLayout {

// With a start of (0, 0) and a spacing of (1, 1), row 2 and column 1 give along 2 and across -1:
// (3, 0, 1.5) in Iso, otherwise (2, 0, -1).
Vector3 WorldPosition(const GridSettings& settings, GridType projection, Vector2 place) {
    const float along = settings.startPos.x + settings.cellSpacing.x * place.x;
    const float across = settings.startPos.y - settings.cellSpacing.y * place.y;
    if (projection == GridType::Iso) {
        return {along - across, 0, along + 0.5f * across};
    }
    return {along, 0, across};
}

float SquaredCellRadius(const GridSettings& settings) {
    Vector2 diagonal(settings.cellSpacing.x, settings.cellSpacing.y);
    if (settings.type == GridType::Iso) {
        diagonal = {diagonal.x - diagonal.y, diagonal.x + 0.5f * diagonal.y};
    }
    // Half the diagonal, squared, hence the quarter: a spacing of (1, 1) gives 0.5, or 0.5625 in
    // Iso.
    return 0.25f * (diagonal.x * diagonal.x + diagonal.y * diagonal.y);
}

}  // namespace brinehold::GridLayout
