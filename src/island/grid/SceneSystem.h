#pragma once

namespace brinehold {

/// Answers questions about the entities of the loaded level.
// TODO(island): everything.
class SceneSystem {};

}  // namespace brinehold
