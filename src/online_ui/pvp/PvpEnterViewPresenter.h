#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class LevelLoaderSystem;
class OpponentComponentFactory;
class PvpBattleService;
class PvpEquipmentCardViewPresenter;
class PvpFigureheadCardViewPresenter;
class PvpPlayerCardViewPresenter;
class PvpService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class RuntimeShipStrengthDataService;
class ZoneLevelObjectsLoaderSystem;
struct RuntimeProfileData;
struct RuntimeShipEquipmentData;

/// The gate to a PvP battle: the captain and a rival side by side with their ships, the trophies at stake and the
/// battle tokens that the fight costs. From here the captain fights, pays gold for another rival, looks at the rival
/// or reads the rules.
class PvpEnterViewPresenter : public Script {
public:
    /// `revengeId` names the battle of the log that this one avenges, and is empty otherwise.
    void Setup(const std::string& opponentId, const std::string& zoneObjectId, const std::string& revengeId,
               bool canReroll);

    void OnBattleButton();
    void OnRerollButton();
    void OnCloseButton();
    void OnInfoButton();
    void OnOpponentInfoButton();

    void OnSetCurrentOpponentDetailsSuccess(const Ref<RuntimeProfileData>& profile);
    void OnSetCurrentOpponentDetailsFailed();
    void OnCreateMatchSuccess(const std::string& matchId);
    void OnJoinMatchSuccess(const std::string& matchId);
    void OnCreateOrJoinMatchFailed();
    void OnRerollOpponentSuccess(const Ref<RuntimeProfileData>& profile);
    void OnRerollOpponentFailed();

    const std::string& OpponentId() const { return opponentId; }
    const std::string& RevengeId() const { return revengeId; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CleanUp();
    void CleanUpOpponentEquipment();
    void SetCurrentOpponentDetails();
    void SetOpponentDetails(const Ref<RuntimeProfileData>& profile);
    /// Lays out one side's figurehead and equipment cards under `parent`, and keeps them to be hidden later.
    void ShowEquipment(const Ref<RuntimeShipEquipmentData>& figurehead,
                       const std::vector<Ref<RuntimeShipEquipmentData>>& equipments, const Handle<Node>& parent,
                       Handle<PvpFigureheadCardViewPresenter>& figureheadCard,
                       std::vector<Handle<PvpEquipmentCardViewPresenter>>& cards);
    void CreateMatch();
    void JoinMatch(const std::string& matchId);
    /// Starts one step of making the match, given its two endings.
    using MatchStep = std::function<Task<>(Action<std::string> success, Action<> failure)>;
    /// Runs a step of the match: its success goes on to `onSuccess`, its failure pays the tokens back and says that
    /// the rival is at sea; a step that ends with neither pays back quietly.
    void AwaitMatchStep(const MatchStep& start, void (PvpEnterViewPresenter::*onSuccess)(const std::string&));
    /// A press that spent nothing, or was paid back: the button works again and nothing covers the screen.
    void EndBattlePress();
    /// Gives the tokens of this press back, once.
    void RefundBattleTokens();
    /// Asks for another rival; `exceptionPrefix` tells whether the press or a retry asked.
    void RerollOpponent(const char* exceptionPrefix);

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> battleButton{this, "battleButton"};
    Child<Button> rerollButton{this, "rerollButton"};
    Child<Node> noTokensButton{this, "noTokensButton"};
    Child<Node> playerNameCardParent{this, "playerNameCardParent"};
    Child<Node> playerEquipmentParent{this, "playerEquipmentParent"};
    Child<Node> opponentNameCardParent{this, "opponentNameCardParent"};
    Child<Node> opponentEquipmentParent{this, "opponentEquipmentParent"};
    Child<Button> opponentInfoButton{this, "opponentInfoButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Text> trophyWinAmountText{this, "trophyWinAmountText"};
    Child<Text> trophyLoseAmountText{this, "trophyLoseAmountText"};
    Child<Text> rerollCostText{this, "rerollCostText"};
    Child<Text> battleCostText{this, "battleCostText"};
    Child<Text> timerText{this, "timerText"};
    /// The clock of the next token, shown only while one is on its way.
    Child<Node> timerContainer{this, "timerContainer"};
    Child<Text> playerShipStrength{this, "playerShipStrength"};
    Child<Text> opponentShipStrength{this, "opponentShipStrength"};

    Injected<RuntimeShipStrengthDataService> runtimeShipStrengthDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<PvpBattleService> pvpBattleService;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
    Injected<OpponentComponentFactory> opponentComponentFactory;

    std::string opponentId;
    Ref<RuntimeProfileData> opponentProfileData;
    std::string zoneObjectId;
    std::string revengeId;
    Handle<PvpPlayerCardViewPresenter> playerCardViewPresenter;
    Handle<PvpPlayerCardViewPresenter> opponentCardViewPresenter;
    Handle<PvpFigureheadCardViewPresenter> playerFigureheadCache;
    Handle<PvpFigureheadCardViewPresenter> opponentFigureheadCache;
    std::vector<Handle<PvpEquipmentCardViewPresenter>> playerEquipmentCache;
    std::vector<Handle<PvpEquipmentCardViewPresenter>> opponentEquipmentCache;
    /// The fetch of the rival, which a new `Setup` drops.
    Lifetime fetch;
    /// One press of battle, from the spend of the tokens to the level's load.
    Lifetime battle;
    bool battleTokensRefunded = false;
    Lifetime reroll;
};

}  // namespace brinehold
