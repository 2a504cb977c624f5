#pragma once

namespace brinehold {

/// The read side of the game's rules and of its static data.
// TODO(commands): everything.
class IGameDataProvider {
public:
    virtual ~IGameDataProvider() = default;
};

}  // namespace brinehold
