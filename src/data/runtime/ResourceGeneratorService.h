#pragma once

namespace brinehold {

/// Answers questions about the resource generators of islands.
// TODO(data): everything.
class ResourceGeneratorService {};

}  // namespace brinehold
