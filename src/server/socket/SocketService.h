#pragma once

#include <exception>
#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GUIService;
class GameServerSocket;

/// Announces the socket once the game has started, and shows the disconnect panel on the socket's first error.
/// No installer binds it.
class SocketService : public IInitializeSystem, public ITearDownSystem, public IEventListener<> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;

    Ref<GameServerSocket> GetSocket(bool triggerDisconnectIfNull);

private:
    void OnSocketError(const std::exception_ptr& exception);
    void TriggerDisconnect(const std::string& name, const std::string& message);

    Injected<GUIService> guiService;
    Lifetime socketSubscription;
};

}  // namespace brinehold
