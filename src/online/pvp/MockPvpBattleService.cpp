/*
 * Answers match calls at once through the success callback and returns tasks that are already
 * complete, so a battle can run without a socket.
 */
#include "online/pvp/MockPvpBattleService.h"

#include "app/base/LogWrapper.h"
#include "platform/async/Tasks.h"

namespace brinehold {

Task<> MockPvpBattleService::CreateMatch(std::string /*opponentId*/, std::string /*revengeId*/,
                                         Action<std::string> success, Action<> /*failure*/) {
    // The callback runs before the caller receives the task; failure is never invoked.
    Invoke(success, std::string("fakeMatchId.nakama"));
    return Tasks::Completed();
}

Task<> MockPvpBattleService::JoinMatch(std::string matchId, Action<std::string> success, Action<> /*failure*/) {
    Invoke(success, matchId);
    return Tasks::Completed();
}

void MockPvpBattleService::TerminateMatch(const std::string& winnerId) {
    LogWrapper::Log("Mock Winner: " + winnerId);
}

}  // namespace brinehold
