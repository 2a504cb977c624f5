/*
 * Declares a reusable leaderboard row that keeps its current record, a profile fetched on demand
 * and the lifetime of that fetch.
 */
#pragma once

#include "online/pvp/PvpLeaderboardRecordData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;
class PvpService;
struct RuntimeProfileData;

/// One captain's row on the trophy leaderboard, with a look at their details; the player's own row is framed.
class PvpLeaderboardCardViewPresenter : public Script {
public:
    // Call this before OnInfoButton, which takes the captain's id from the stored record.
    void Setup(const PvpLeaderboardRecordData& pvpLeaderboardRecordData);
    void OnInfoButton();

private:
    void Awake() override;

    Child<Button> infoButton{this, "infoButton"};
    Child<Text> rankText{this, "rankText"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> playerNameText{this, "playerNameText"};
    Child<Text> trophyText{this, "trophyText"};
    Child<Node> infoMark{this, "infoMark"};
    Child<Node> localPlayerFrame{this, "localPlayerFrame"};
    Injected<PvpService> pvpService;
    Injected<GUIService> guiService;
    PvpLeaderboardRecordData pvpLeaderboardRecordData;
    // Null until a fetch succeeds; when set, its id matches the stored record, because Setup drops
    // it for a different captain.
    Ref<RuntimeProfileData> runtimeProfileData;
    // Passed to the profile fetch and renewed by each Setup.
    Lifetime request;
};

}  // namespace brinehold
