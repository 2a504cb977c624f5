#pragma once

#include "commands/dispatch/IGameCommand.h"

namespace brinehold {

class IGameLogic;

/// Runs game commands at once. A command's failure reaches the screen that sent it.
class ICommandService {
public:
    virtual ~ICommandService() = default;

    virtual void ExecuteCommand(const IGameCommand& command) = 0;
};

class CommandService : public ICommandService {
public:
    /// The game logic owns this service, and so outlives it.
    explicit CommandService(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    void ExecuteCommand(const IGameCommand& command) override { command.Execute(gameLogic); }

private:
    IGameLogic& gameLogic;
};

}  // namespace brinehold
