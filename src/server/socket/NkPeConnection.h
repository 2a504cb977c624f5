#pragma once

#include "server/socket/NkDefaultConnection.h"

namespace brinehold {

/// The game's connection: it turns socket events into events of the game's buses. Chat messages travel as
/// `ChannelMessage`, match states as `MatchState`, errors as `std::exception_ptr` and notifications as their content.
class NkPeConnection : public NkDefaultConnection {
public:
    static constexpr int INVASION_RESULT_CODE = 1;
    static constexpr int KICKED_FROM_FLEET_CODE = 2;
    static constexpr int PLAYER_STATUS_CHANGED_CODE = 3;
    static constexpr char PLAYER_STATUS_SUBJECT_MUTED[] = "muted";
    static constexpr char PLAYER_STATUS_SUBJECT_UNMUTED[] = "unmuted";
    static constexpr char PLAYER_STATUS_SUBJECT_BANNED[] = "banned";
    static constexpr char PLAYER_STATUS_SUBJECT_UNBANNED[] = "unbanned";
    static constexpr char PLAYER_STATUS_SUBJECT_WARNED[] = "warned";

    using NkDefaultConnection::NkDefaultConnection;

private:
    void Connected() override;
    void ReceivedChannelMessage(const ChannelMessage& message) override;
    void ReceivedMatchState(const MatchState& state) override;
    void ReceivedNotification(const ServerNotification& notification) override;
    void ReceivedError(std::exception_ptr exception) override;
};

}  // namespace brinehold
