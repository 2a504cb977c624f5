#pragma once

#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

struct RuntimeProfileData;

/// The player's PvP profile, opponents and battle log on the game server.
// TODO(online): everything.
class PvpService : public virtual ISystem {
public:
    Ref<RuntimeProfileData> currentOpponentProfileData;

    std::string GetUserIdFromSession() const { return {}; }
    void FetchOpponents(Action<> /*failureAction*/) {}

    Task<> InitializeProfile(Action<> success, Action<> /*failure*/) {
        Invoke(success);
        co_return;
    }

    /// Virtual for the tests of the currency service, which answer it by hand.
    virtual Task<> GetServerTime(Action<DateTime> successAction);

    std::string currentBattleLogCacheableCursor;
};

}  // namespace brinehold
