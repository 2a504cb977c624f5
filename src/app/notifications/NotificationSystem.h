#pragma once

#include <optional>
#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class FleetInvasionSystem;
class FleetService;
class GameNotificationsManager;
class RuntimeCurrencyDataService;
class RuntimeShipDataService;
class SceneSystem;

/// Each time the player leaves, schedules a notice for the moment when each thing that they wait for will be ready: the
/// ship's repair and upgrade, the battle tokens and the fleet's invasion. It adds reminders to come back.
class NotificationSystem : public IInitializeSystem,
                           public IExecuteSystem,
                           public ITearDownSystem,
                           public IEventListener<> {
public:
    static constexpr char CHANNEL_GENERAL_ID[] = "bh_general_channel_0";
    static constexpr char CHANNEL_SHIP_UPGRADE_ID[] = "bh_ship_upgrade_channel_1";
    static constexpr char CHANNEL_SHIP_HEALTH_ID[] = "bh_ship_health_channel_2";
    static constexpr char CHANNEL_PVP_TOKENS_ID[] = "bh_pvp_tokens_channel_3";
    static constexpr char CHANNEL_FLEET_INVASION_ID[] = "bh_fleet_invasion_channel_3";
    /// A shorter repair, in seconds, is not worth a notice.
    static constexpr float MIN_HEALTH_REGEN_TIME = 5;
    /// The token that is recharging now has its own time left, so it is not counted with those still to come.
    static constexpr int NUMBER_ONE = 1;

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;

    /// Does nothing without such a template.
    void ScheduleNotification(const std::string& templateId, DateTime deliveryTime, const std::string& channelId);
    void ScheduleNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                              const std::string& channelId, std::optional<int> badgeNumber, bool reschedule,
                              const std::string& smallIcon, const std::string& largeIcon);
    /// Yes, until the system is initialised and can ask.
    bool AreNotificationsEnabled() const;

private:
    void OnSessionCreated();
    void OnSessionEnding();
    void ScheduleShipHealth(DateTime now);
    void ScheduleShipUpgrade(DateTime now);
    void ScheduleBattleTokens(DateTime now);
    void ScheduleReminders(DateTime now);
    void ScheduleFleetInvasion();

    /// 0 where the ship does not mend.
    float GetShipHpRegenSeconds(float missing) const;
    float GetShipUpgradeTime() const;

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<FleetService> fleetService;
    Ref<GameNotificationsManager> manager;
    Lifetime sessionListeners;
    bool isGameLoaded = false;
};

}  // namespace brinehold
