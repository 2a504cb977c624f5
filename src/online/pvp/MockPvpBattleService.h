#pragma once

#include "online/pvp/PvpBattleService.h"

namespace brinehold {

/// A match that never reaches the game server, for trying a battle without one. The installer never binds it.
class MockPvpBattleService : public PvpBattleService {
public:
    Task<> CreateMatch(std::string opponentId, std::string revengeId, Action<std::string> success,
                       Action<> failure) override;
    Task<> JoinMatch(std::string matchId, Action<std::string> success, Action<> failure) override;
    void SendDamage(bool /*isPlayer*/, int /*damage*/, int /*healthRemaining*/) override {}
    void TerminateMatch(const std::string& winnerId) override;
};

}  // namespace brinehold
