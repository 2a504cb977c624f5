#pragma once

namespace brinehold {

/// Puts back camp buildings that a save has lost.
// TODO(data): everything.
class DataPatcherMissingBuildings {};

}  // namespace brinehold
