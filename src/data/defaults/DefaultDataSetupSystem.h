#pragma once

namespace brinehold {

/// Writes the save records of a new game.
// TODO(data): everything.
class DefaultDataSetupSystem {
public:
    void Initialize() {}
};

}  // namespace brinehold
