#pragma once

namespace brinehold {

/// Turns another player's profile into an opponent.
// TODO(sea): everything.
class OpponentComponentFactory {};

}  // namespace brinehold
