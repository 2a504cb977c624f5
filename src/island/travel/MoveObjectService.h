#pragma once

namespace brinehold {

/// Moves objects from one level to another.
// TODO(island): everything.
class MoveObjectService {};

}  // namespace brinehold
