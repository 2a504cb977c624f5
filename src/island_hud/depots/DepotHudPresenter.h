/*
 * Declares the depot card, whose button handlers are public and whose drawing and payment steps
 * are private. The handlers and message callbacks work on the inherited entity, which ties them to
 * the span between Setup and CleanUp. Displayed values are not cached in fields: they are read
 * from the data provider when needed, and the widgets hold what was last shown.
 */
#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class EntityFactory;
class IGameDataProvider;
class IGameServices;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class Text;
class TutorialService;
struct DepotInfo;
struct OrderFilledEvent;
struct ToggleOrderHudFillButtonsTutorialEvent;

/// The card of a selected depot: its level, what its next upgrade costs in plans or gems, the upgrade's countdown,
/// the tax its crew brings, and the way to its crew.
class DepotHudPresenter : public HUD_Object {
public:
    // Tells the out-of-gems flow which screen the request came from; it is passed along with the
    // depot's id.
    static constexpr char ORIGIN_SCREEN[] = "depot_hud";
    static constexpr char UPGRADE_VFX[] = "extension_upgrade_fx";

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;

    void OnPlansUpgrade();
    void OnGemUpgrade();
    void OnConfirmUpgrade();
    void OnFinishNow();
    void OnManage();

protected:
    void Awake() override;

private:
    void RefreshView();
    void OnOrderFilled(const OrderFilledEvent& message);
    void OnToggleButtons(const ToggleOrderHudFillButtonsTutorialEvent& message);
    void TrackDepot(const std::string& type);
    /// Seconds; below zero once the upgrade is due.
    double UpgradeTimeLeft(const DepotInfo& info) const;
    // Converts a remaining time into gems using the game's configuration, so the price follows the
    // countdown.
    int GemPriceOf(double seconds) const;
    // The action runs through the confirmation panel and is discarded if the gems do not cover the
    // price.
    void AskToPay(int price, Action<> pay);
    // True finishes a running upgrade for gems, false collects one that is due.
    void ConfirmUpgrade(bool useHc);
    void ShowTimer(bool shown);

    Child<Text> titleText{this, "titleText"};
    Child<Text> depotLevelText{this, "depotLevelText"};
    // The level that unlocks the depot's upgrade lock display, as opposed to
    // depotLevelUnlockButtonText, which carries the level for managing the crew.
    Child<Text> levelLockText{this, "levelLockText"};
    // In these names sc stands for the cost in plans and hc for the cost in gems.
    Child<Text> scCostText{this, "scCostText"};
    Child<Text> hcCostText{this, "hcCostText"};
    Child<Text> finishTimeCostText{this, "finishTimeCostText"};
    Child<Text> timerText{this, "timerText"};
    /// The frame around the countdown, which shows and hides with it.
    OptionalChild<Node> timerContainer{this, "timerContainer"};
    Child<Text> depotLevelUnlockButtonText{this, "depotLevelUnlockButtonText"};
    Child<Text> taxText{this, "taxText"};
    // Parent of the lock display. When it is on, one of the two states below is on as well, chosen
    // by whether the depot is broken.
    Child<Node> piratePowerLockState{this, "piratePowerLockState"};
    Child<Node> unlocksBrokenLockState{this, "unlocksBrokenLockState"};
    Child<Node> unlocksFixedLockState{this, "unlocksFixedLockState"};
    Child<Node> hand{this, "hand"};
    Child<Node> noCrewSceneObject{this, "noCrewSceneObject"};
    Child<Node> taxSceneObject{this, "taxSceneObject"};
    Child<Node> resourceSceneObject{this, "resourceSceneObject"};
    Child<Button> manageButton{this, "manageButton"};
    // The plans and gem buttons appear and disappear together; they are two ways to pay for the
    // same upgrade.
    Child<Button> scUpgradeButton{this, "scUpgradeButton"};
    Child<Button> hcUpgradeButton{this, "hcUpgradeButton"};
    Child<Button> confirmUpgradeButton{this, "confirmUpgradeButton"};
    Child<Button> finishTimeButton{this, "finishTimeButton"};

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<TutorialService> tutorialService;
    Injected<IGameServices> services;
};

}  // namespace brinehold
