#pragma once

#include "platform/widgets/Text.h"
#include "sea_ui/markers/BattleMarkerHUD.h"

namespace brinehold {

class PvpService;
struct RuntimeProfileData;

/// The marker over a rival captain's ship at sea: the rival's name, level and trophies, and the button that offers the
/// fight. Lingering beside the ship offers it too.
class OpponentZoneHUD : public BattleMarkerHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void Enter() override { EnterPVPBattle(); }
    void EnterPVPBattle();

    OptionalChild<Image> leagueIcon{this, "leagueIcon"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> opponentName{this, "opponentName"};
    Child<Text> trophyCountText{this, "trophyCountText"};

    /// Nothing sets it; the rival's profile is read from the ship itself.
    Ref<RuntimeProfileData> runtimeProfileData;

private:
    Injected<PvpService> pvpService;
};

}  // namespace brinehold
