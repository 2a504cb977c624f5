/*
 * Declares the card for one fleet member: its texts and frames are filled by Setup, and a press on
 * its info button leads to ShowProfile.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class FleetService;
class GUIService;
class PvpService;
struct FleetMemberEntryData;

/// One captain in the fleet's crew list or in the invasion's leaderboard. Tapping another captain shows their ship.
class FleetMemberCardViewPresenter : public Script {
public:
    // The caller decides who leads; whether the card is the player's own is worked out inside from
    // the ids.
    void Setup(Ref<FleetMemberEntryData> member, bool isLeader);

private:
    void Awake() override;
    void ShowProfile();

    Child<Button> infoButton{this, "infoButton"};
    Child<Text> rankText{this, "rankText"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> playerNameText{this, "playerNameText"};
    Child<Text> scoreText{this, "scoreText"};
    Child<Node> infoIcon{this, "infoIcon"};
    Child<Node> localPlayerFrame{this, "localPlayerFrame"};
    Child<Node> leaderFrame{this, "leaderFrame"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<PvpService> pvpService;
    // Null until the first Setup, and ShowProfile then returns without asking.
    Ref<FleetMemberEntryData> memberData;
    // Renewed by Setup and by ShowProfile to drop the answers of earlier profile requests.
    Lifetime request;
};

}  // namespace brinehold
