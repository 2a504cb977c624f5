#pragma once

#include <string>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class DataProviderSystem;
class PvpRewardHelper;

/// A captain's name card on the PvP screens: name, pirate level, ship strength, trophies, league badge and whether
/// they are at sea right now.
class PvpPlayerCardViewPresenter : public Script {
public:
    /// The pirate level comes already as text.
    void Setup(const std::string& playerName, const std::string& piratePower, int shipStrength, int trophyAmount,
               bool isOnline);

private:
    Child<Text> playerNameText{this, "playerNameText"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> shipStrengthText{this, "shipStrengthText"};
    Child<Text> trophyText{this, "trophyText"};
    Child<Image> leagueIcon{this, "leagueIcon"};
    Child<Text> leagueText{this, "leagueText"};
    Child<Node> onlineContainer{this, "onlineContainer"};
    Child<Node> offlineContainer{this, "offlineContainer"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<PvpRewardHelper> pvpRewardHelper;
};

}  // namespace brinehold
