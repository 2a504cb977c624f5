#pragma once

namespace brinehold {

class IGameLogic;

/// A small request that a screen builds in code, such as hiring a crew member. It has nothing to do with the command
/// records of the static data.
class IGameCommand {
public:
    virtual ~IGameCommand() = default;

    virtual void Execute(IGameLogic& gameLogic) const = 0;
};

}  // namespace brinehold
