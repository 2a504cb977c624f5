#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Peer.h"
#include "backend/game/GameCall.h"

namespace brinehold::backend {

class GameNotifications;
class GameServer;
class GameStorage;
class ChatPeer;

/// The game server's fleets: groups of players with a name, an emblem and a cycle of invasions. Every fleet is
/// attacked for two days from its founding, then rests for one, and so on. When an attack ends, every member is told
/// their own and the fleet's score. Only the leader edits the fleet and removes members; the founder leaving, or the
/// last member, disbands it. A few fleets of computer captains are there from the start, so that one player can join.
class FleetPeer : public Peer {
public:
    static constexpr std::int64_t ATTACK_SECONDS = 2 * 24 * 3600;
    static constexpr std::int64_t REST_SECONDS = 24 * 3600;
    static constexpr int MAX_MEMBERS = 10;
    static constexpr int MAX_LIST = 30;
    static constexpr int MAX_SCORE = 10'000'000;
    /// The prefix of the computer captains' user ids.
    static constexpr char COMPUTER_CAPTAIN[] = "captain_";

    explicit FleetPeer(Backend& backend);

    bool IsMember(const std::string& fleetId, const std::string& userId) const;
    /// The fleet that the user belongs to, if any.
    std::optional<std::string> FleetOf(const std::string& userId) const;
    std::vector<std::string> MembersOf(const std::string& fleetId) const;

private:
    struct Fleet {
        std::string id;
        std::string creator;
        std::string name;
        std::string description;
        std::string avatar;
        std::int64_t created = 0;
        std::int64_t updated = 0;
        std::int64_t settledCycle = -1;
    };

    /// Where a fleet stands in its cycle at a given moment.
    struct Phase {
        std::int64_t cycle = 0;
        bool isAttack = false;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string invasionId;
    };

    JsonValue Create(const GameCall& call);
    JsonValue Leave(const GameCall& call);
    JsonValue ListRecommended(const GameCall& call);
    JsonValue ListOwn(const GameCall& call);
    JsonValue SubmitScore(const GameCall& call);
    JsonValue Search(const GameCall& call);
    JsonValue Join(const GameCall& call);
    JsonValue Update(const GameCall& call);
    JsonValue Kick(const GameCall& call);

    void Seed();
    void AddFleet(const Fleet& fleet);
    void AddMember(const std::string& fleetId, const std::string& userId, int state, std::int64_t joined);
    std::optional<Fleet> Find(const std::string& fleetId) const;
    Fleet Require(const std::string& fleetId) const;
    /// Refuses the call unless the caller is a member, and gives the caller's role.
    int RequireMember(const Fleet& fleet, const std::string& userId) const;
    void Disband(const Fleet& fleet, const std::string& leaver);
    void RemoveMember(const Fleet& fleet, const std::string& userId);
    void CheckText(const std::string& text) const;
    /// The name, description and flag with which a call founds or edits a fleet, refused unless the name is there and
    /// the words are decent.
    Fleet ReadCard(const GameCall& call) const;
    void RememberCaller(const GameCall& call, std::optional<int> pirateLevel = std::nullopt);

    Phase PhaseAt(const Fleet& fleet, std::int64_t moment) const;
    /// Tells every member the outcome of an attack that has ended since the last time.
    void Settle(const Fleet& fleet);
    void SettleFleetOf(const std::string& userId, SocketId socket);
    std::vector<std::pair<std::string, int>> Scores(const Fleet& fleet, const Phase& phase) const;
    int TotalScore(const Fleet& fleet, const Phase& phase) const;
    int FleetLevel(const std::string& fleetId) const;
    std::string Metadata(const Fleet& fleet) const;
    JsonValue GroupRecord(const Fleet& fleet) const;
    JsonValue UserGroups(const Fleet& fleet) const;
    int InvasionKinds() const;
    std::int64_t Now() const;

    Backend& backend;
    GameServer& server;
    GameNotifications& notifications;
    GameStorage& storage;
    ChatPeer& chat;
};

}  // namespace brinehold::backend
