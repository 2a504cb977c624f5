/*
 * Declares a board that is refilled as a whole by each Setup, either at once or after the profiles
 * of former members have arrived.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class FleetService;
class PvpService;
struct FleetData;
struct RuntimeProfileData;

/// The invasion's best attackers, also those who have left the fleet since.
class FleetInvasionAttackLeaderboardViewPresenter : public Script {
public:
    void Setup(Ref<FleetData> fleetData, int amountToShow);

private:
    // Expects the rows already sorted and cut, since it numbers them in the order given.
    void ShowRows(const FleetData& fleet, const std::vector<std::pair<std::string, int>>& rows,
                  const std::vector<Ref<RuntimeProfileData>>& formerMembers);

    Child<Text> ownScoreText{this, "ownScoreText"};
    Child<Node> leaderboardContainer{this, "leaderboardContainer"};
    Child<Node> emptyStateObject{this, "emptyStateObject"};
    Injected<FleetService> fleetService;
    Injected<PvpService> pvpService;
    PooledRows cards;
    // Marks the latest filling, so profiles that were asked for by an earlier one are ignored.
    Lifetime request;
};

}  // namespace brinehold
