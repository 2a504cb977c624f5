#pragma once

namespace brinehold {

class ICommandService;
class IMessageBrokerService;
class IPoolService;
class IRoutineService;

/// The services that screens reach through the game logic.
// TODO(commands): the other services.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual IMessageBrokerService& MessageBrokerService() = 0;
    virtual ICommandService& CommandService() = 0;
    virtual IPoolService& PoolService() = 0;
    virtual IRoutineService& RoutineService() = 0;
};

}  // namespace brinehold
