#pragma once

#include "data/records/config/GridSettings.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace brinehold {

/// Where the cells of a grid lie in the world.
namespace GridLayout {

/// The ground point at a row (x) and a column (y).
Vector3 WorldPosition(const GridSettings& settings, GridType projection, Vector2 place);
/// A point belongs to a cell when its squared distance from the cell's middle is below this.
float SquaredCellRadius(const GridSettings& settings);

}  // namespace GridLayout

}  // namespace brinehold
