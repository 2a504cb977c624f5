#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class PvpService;
class RuntimePlayerDataService;
struct PvpBattleLogEntryData;
struct RuntimeProfileData;

/// One past battle of the captain in the PvP log: won or lost, who attacked, how long ago and the trophies that it
/// moved, with the offer of revenge and a look at the other captain.
class PvpBattleLogCardViewPresenter : public Script {
public:
    void Setup(const Ref<PvpBattleLogEntryData>& pvpBattleLogEntryData);
    /// Opens the other captain's details, fetching their profile the first time.
    void OnInfoButton();

private:
    void Awake() override;
    void OnRevengeButton();

    Child<Node> winState{this, "winState"};
    Child<Node> loseState{this, "loseState"};
    Child<Node> enemyRaidMark{this, "enemyRaidMark"};
    Child<Node> playerRaidMark{this, "playerRaidMark"};
    Child<Button> revengeButton{this, "revengeButton"};
    Child<Text> revengeCostText{this, "revengeCostText"};
    Child<Node> revengedMark{this, "revengedMark"};
    Child<Text> attackerNameText{this, "attackerNameText"};
    Child<Text> timeText{this, "timeText"};
    Child<Text> trophyText{this, "trophyText"};
    Child<Node> newEntryMark{this, "newEntryMark"};
    Child<Button> infoButton{this, "infoButton"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<PvpService> pvpService;
    Injected<GUIService> guiService;
    Ref<PvpBattleLogEntryData> pvpBattleLogEntryData;
    Ref<RuntimeProfileData> opponentProfileData;
    /// A pooled card may show another battle before a request returns; its answer must not land there.
    Lifetime request;
};

}  // namespace brinehold
