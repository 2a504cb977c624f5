#pragma once

#include <cstdint>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea/battles/FleetInvasionState.h"

namespace brinehold {

class DataProviderSystem;
class FleetInvasionAttackLeaderboardViewPresenter;
class FleetInvasionBattleService;
class FleetInvasionRewardViewPresenter;
class FleetInvasionSystem;
class FleetService;
class GUIService;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class SpriteAtlasService;
struct EquipmentData;
struct FleetData;

/// What the invasion's enemy fires and what it resists.
class FleetInvasionInfoViewPresenter : public Script {
public:
    void Setup(Ref<FleetData> fleetData);

private:
    void Awake() override;

    Child<Button> infoButton{this, "infoButton"};
    Child<Image> attackTypeIcon{this, "attackTypeIcon"};
    Child<Image> resistTypeIcon{this, "resistTypeIcon"};
    Child<Node> infoIcon{this, "infoIcon"};
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
};

/// The gate to an invasion's battle: how long it lasts, the tickets that an attempt costs, what the enemy fires and
/// resists, the reward bar and the fleet's best attackers.
class FleetInvasionEnterViewPresenter : public Script,
                                        public IEventListener<FleetInvasionState>,
                                        public IEventListener<std::string> {
public:
    /// The specialty of the invasion's enemy: that of the first weapon or armour of its first ship.
    static Ref<EquipmentData> EnemyEquipment(const FleetData& fleet, DataProviderSystem& data, int index = 0);

    void Setup();
    void Receive(const std::string& eventId, const FleetInvasionState& state) override;
    void Receive(const std::string& eventId, const std::string& content) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateState();
    void StartBattle();
    void DispatchTaskEvents(const FleetData& fleet);
    void Close();

    Child<Text> titleText{this, "titleText"};
    Child<Text> invasionTimerText{this, "invasionTimerText"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> battleButton{this, "battleButton"};
    /// A member who joined during the invasion reads, in place of its description, that he fights in the next one.
    Child<Node> invasionDescriptionText{this, "invasionDescriptionText"};
    Child<Text> waitForTheNextText{this, "waitForTheNextText"};
    Child<Text> battleButtonText{this, "battleButtonText"};
    Child<Text> ticketCounterText{this, "ticketCounterText"};
    Child<Node> noTicketsButton{this, "noTicketsButton"};
    Child<Text> noTicketsTimerText{this, "noTicketsTimerText"};
    Child<Text> noTicketsText{this, "noTicketsText"};
    Child<Node> ticketRegenText{this, "ticketRegenText"};
    Child<Text> ticketTimerText{this, "ticketTimerText"};
    Child<FleetInvasionInfoViewPresenter> infoView{this, "infoView"};
    Child<FleetInvasionRewardViewPresenter> rewardView{this, "rewardView"};
    Child<FleetInvasionAttackLeaderboardViewPresenter> leaderboardView{this, "leaderboardView"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<FleetInvasionBattleService> battleService;
    Injected<RuntimeCurrencyDataService> currency;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
    std::int64_t resetTime = 0;
    Lifetime attempt;
};

}  // namespace brinehold
