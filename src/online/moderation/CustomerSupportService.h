#pragma once

#include <optional>
#include <string>

#include "app/base/events/IEventListener.h"
#include "online/moderation/PlayerStateData.h"
#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CancellationTokenService;
class GUIService;
class IQuaylithService;
class RuntimePlayerDataService;

/// Knows whether the player is warned, muted or banned: from the game server's notices of a change and from the
/// moderation service. It shows the moderation notice, or that a mute was lifted, and tells the game by events, so that
/// the chat can close its input while the player is muted.
class CustomerSupportService : public IInitializeSystem,
                               public ITearDownSystem,
                               public IEventListener<>,
                               public IEventListener<std::string> {
public:
    static constexpr int notificationListRequestSize = 100;

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& content) override;

    PlayerStateData GetPlayerStateData() const { return playerstateData.value_or(PlayerStateData::Cleared()); }
    /// Answers once that the chat owes the player the news that the mute was lifted.
    bool ShouldShowMuteLiftedNotification();
    void MarkStateAsInformed();
    /// Asks the moderation service, which may answer twice: with what it knows, and with what its server says.
    void RequestUserState(const std::string& content, bool openPanel);
    /// Reads the player's status notices since the last look. True when one was acted on.
    Task<bool> CheckPendingNotifications(bool openPanel);
    void ClearPlayerStateData();
    void OnSessionEnding();

    /// Absent until the game has started.
    std::optional<PlayerStateData> playerstateData;

private:
    void OnUserState(const PlayerStateData& state, const std::string& content, bool openPanel);
    Task<> CheckAtStart();

    Injected<CancellationTokenService> cancellationTokenService;
    Injected<GUIService> guiService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Ref<IQuaylithService> quaylithService;
    bool subscribedSocketConnected = false;
    bool showMuteLiftedNotification = false;
    Lifetime subscriptions;
};

}  // namespace brinehold
