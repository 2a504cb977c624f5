#pragma once

#include <exception>
#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GameServerSocket;
class GUIService;
class PvpService;
class RuntimePlayerDataService;
struct MatchState;

/// Connects one PvP battle to the game server as it is fought: it creates the match, joins it on the socket, reports
/// every change of hit points and the winner, and hears the server's answers. The opponent is not online; the server
/// referees from these messages. A match that a restart or a lost connection interrupted is joined again.
class PvpBattleService : public IInitializeSystem,
                         public ITearDownSystem,
                         public IEventListener<>,
                         public IEventListener<MatchState>,
                         public IEventListener<std::exception_ptr> {
public:
    static constexpr char RPC_CREATE_MATCH[] = "create_match";
    /// From the server: the match has started.
    static constexpr int OPCODE_MATCH_START = 1;
    /// To the server: a ship took damage.
    static constexpr int OPCODE_DAMAGE = 2;
    /// To the server: the battle is over, and who won.
    static constexpr int OPCODE_MATCH_END = 3;
    /// From the server: a message was refused.
    static constexpr int OPCODE_MESSAGE_REJECTED = 4;
    /// From the server: the end has been booked and everything is up to date.
    static constexpr int OPCODE_END_ACK = 5;

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const MatchState& matchState) override;
    void Receive(const std::string& eventId, const std::exception_ptr& exception) override;

    /// `revengeId` is empty for an ordinary attack, and the battle log's entry for a revenge.
    virtual Task<> CreateMatch(std::string opponentId, std::string revengeId, Action<std::string> success,
                               Action<> failure);
    virtual Task<> JoinMatch(std::string matchId, Action<std::string> success, Action<> failure);
    /// For the player's ship, or else the opponent's.
    virtual void SendDamage(bool isPlayer, int damage, int healthRemaining);
    void SendDamage(const std::string& matchId, const std::string& targetId, int damage, int healthRemaining);
    virtual void TerminateMatch(const std::string& winnerId);
    void TerminateMatch(const std::string& matchId, const std::string& winnerId);

    const std::string& GetCurrentMatchId() const { return currentMatchId; }
    /// Empty when the login, its connection or the socket is missing; then the disconnect screen shows if asked.
    Ref<GameServerSocket> GetSocket(bool triggerDisconnectIfNull);
    /// Stops hearing match states and socket errors.
    void Unsubscribe();
    /// Stops hearing anything until the next `Initialize`, or the next time the game goes to the background.
    void UnsubscribeAll();
    Task<> JoinLastMatch();
    /// Joins the interrupted match again when the server says that the player is still in it.
    Task<> OnStartGameCompleted();

private:
    void OnSessionEnding();
    void RunStartGameCompleted(const std::string& failureName, const std::string& doneLine);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;

    /// The last match joined; never cleared.
    std::string currentMatchId;
    bool subscribedSocketConnected = false;
    bool startGameComplete = false;
    Lifetime sessionSubscriptions;
};

}  // namespace brinehold
