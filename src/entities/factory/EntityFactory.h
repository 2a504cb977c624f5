#pragma once

namespace brinehold {

/// Makes entities from their data records and cleans up after them.
// TODO(entities): everything.
class EntityFactory {};

}  // namespace brinehold
