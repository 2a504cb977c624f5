#pragma once

namespace brinehold {

/// Puts the objects of a saved level, or of its map, on the grid.
// TODO(island): everything.
class GridLevelObjectsLoaderSystem {};

}  // namespace brinehold
