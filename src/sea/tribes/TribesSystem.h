#pragma once

namespace brinehold {

/// Moves the travelling tribes between the zones.
// TODO(sea): everything.
class TribesSystem {};

}  // namespace brinehold
