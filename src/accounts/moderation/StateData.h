#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Action.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

namespace QuaylithServiceConsts::State {

inline constexpr char Clear[] = "CLEAR";
inline constexpr char Warned[] = "WARNED";
inline constexpr char Banned[] = "BANNED";
inline constexpr char BannedPermanently[] = "BANNED_PERMANENTLY";
inline constexpr char Muted[] = "MUTED";
inline constexpr char MutedPermanently[] = "MUTED_PERMANENTLY";

}  // namespace QuaylithServiceConsts::State

/// How a player or a group stands with the moderators.
struct StateData {
    bool IsClear() const { return state == QuaylithServiceConsts::State::Clear; }
    bool IsWarned() const { return state == QuaylithServiceConsts::State::Warned; }
    bool IsBanned() const { return state == QuaylithServiceConsts::State::Banned; }
    bool IsBannedPermanently() const { return state == QuaylithServiceConsts::State::BannedPermanently; }
    bool IsMuted() const { return state == QuaylithServiceConsts::State::Muted; }
    bool IsMutedPermanently() const { return state == QuaylithServiceConsts::State::MutedPermanently; }
    bool IsInformed() const { return informed; }

    /// The incident that caused the state; empty for a clean record.
    std::string incidentTag;
    /// The server knows that the player has been told.
    bool informed = false;
    std::string reasonId;
    std::string state = QuaylithServiceConsts::State::Clear;

    JSON_RECORD(StateData, incidentTag, (informed, "isInformed"), reasonId, state);
};

struct UserStateData : StateData {
    /// When the state ends, in Unix seconds.
    std::optional<std::int64_t> expireTimestamp;

    JSON_DERIVED_RECORD(UserStateData, StateData, expireTimestamp);
};

struct GroupStateData : StateData {
    std::string groupId;

    JSON_DERIVED_RECORD(GroupStateData, StateData, groupId);
};

namespace QuaylithServiceConsts {

using UserStateCallback = Action<const UserStateData&>;
using GroupStateCallback = Action<const GroupStateData&>;

}  // namespace QuaylithServiceConsts

}  // namespace brinehold
