/*
 * Fills the inherited opponent list from a bundled JSON asset and reports success before returning
 * a completed task.
 */
#include "online/pvp/MockPvpService.h"

#include "app/base/utils/AssetUtils.h"
#include "online/pvp/PvpWireRecords.h"
#include "platform/async/Tasks.h"

namespace brinehold {

Task<> MockPvpService::PopulateMatchmakingOpponents(int /*minimumNumberOfOpponents*/, Action<ProfileList> success,
                                                    Action<> /*failure*/, bool /*forceRefresh*/,
                                                    float /*inputOverride*/) {
    const auto answer = Utils::LoadJsonAddressableSync<MatchmakerResponse>(MATCHMAKE_MOCK_PATH);
    // The list is emptied first, so repeated calls replace the opponents instead of adding them
    // again. The asset is loaded anew on every call.
    currentMatchmakingOpponents.clear();
    for (const Ref<RuntimeProfileData>& opponent : answer.opponents) {
        currentMatchmakingOpponents.push_back(opponent);
    }
    Invoke(success, currentMatchmakingOpponents);
    return Tasks::Completed();
}

}  // namespace brinehold
