#pragma once

namespace brinehold {

/// Keeps the cancellation source of every server call, so that all can be cancelled at once.
// TODO(server): everything.
class CancellationTokenService {};

}  // namespace brinehold
