#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace brinehold {

struct UserStateData;

/// How the player stands with the moderators, as the chat and the notice show it.
struct PlayerStateData {
    /// "CLEAR", "WARNED", "BANNED", "BANNED_PERMANENTLY", "MUTED" or "MUTED_PERMANENTLY".
    PlayerStateData(std::string state, std::string reason, bool informed, std::int64_t expireTimestamp)
        : state(std::move(state)), reason(std::move(reason)), informed(informed), expireTimestamp(expireTimestamp) {}

    static PlayerStateData Cleared() { return {"CLEAR", "", false, -1}; }
    /// Words the reason for the player.
    static PlayerStateData ParseUserData(const UserStateData& userState);

    std::string state;
    /// Already in the player's words.
    std::string reason;
    /// The player has seen this state.
    bool informed;
    /// When a mute or ban ends, in Unix seconds; -1 when it does not.
    std::int64_t expireTimestamp;
};

}  // namespace brinehold
