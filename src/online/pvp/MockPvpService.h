#pragma once

#include "online/pvp/PvpService.h"

namespace brinehold {

/// Offers the opponents of a data asset instead of asking the game server, for trying screens without one. The
/// installer never binds it.
class MockPvpService : public PvpService {
public:
    static constexpr char MATCHMAKE_MOCK_PATH[] = "Mock/pvp_matchmake_mock";

    /// The other arguments are not read.
    Task<> PopulateMatchmakingOpponents(int minimumNumberOfOpponents, Action<ProfileList> success, Action<> failure,
                                        bool forceRefresh, float inputOverride) override;
};

}  // namespace brinehold
