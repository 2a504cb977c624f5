#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetWire.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "server/session/NkResp.h"

namespace brinehold {

class CancellationTokenService;
class ChatService;
class CommandSystem;
class DataProviderSystem;
class FleetInvasionBattleService;
class MailBoxSystem;
class PvpService;
class RuntimePlayerDataService;
struct RuntimeProfileData;

/// The player's fleet on the game server: a group of players with a name, an emblem and an invasion cycle. It keeps the
/// fleet the player belongs to, offers the screens every fleet operation, and turns the server's notices of kicks and
/// of ended invasions into the player's saved state. It opens no panels: the screens do that around its calls.
class FleetService : public IInitializeSystem,
                     public ITearDownSystem,
                     public IEventListener<std::string>,
                     public IEventListener<> {
public:
    static constexpr char RPC_SUBMIT_INVASION_SCORE[] = "submit_invasion_score";
    static constexpr char RPC_LIST_USER_GROUPS[] = "list_user_groups";
    static constexpr char RPC_LIST_RECOMMENDED_GROUPS[] = "list_groups";
    static constexpr char RPC_CREATE_FLEET[] = "create_group";
    static constexpr char RPC_LEAVE_FLEET[] = "leave_group";
    static constexpr char DEBUG_RPC_INVASION_NEXT_STATE[] = "debug_invasion_next_state";
    static constexpr char DEBUG_RPC_FILL_FLEET[] = "debug_fleet_fill";
    /// The server refused a fleet's text.
    static constexpr int RPC_ERROR_CODE_INVALID_INPUT = 3;
    /// The server refused a score without anything to report: the invasion is already over.
    static constexpr int RPC_ERROR_CODE_TIME_OUT = 9;
    static constexpr int SEARCH_LIMIT = 30;
    static constexpr int NOTIFICATION_LIST_LIMIT = 100;
    static constexpr int KICK_NOTIFICATION_CODE = 2;
    static constexpr int INVASION_RESULT_NOTIFICATION_CODE = 1;

    FleetService();

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& notificationContent) override;
    void Receive(const std::string& eventId) override;

    Ref<FleetData> GetCurrentFleetData() const { return currentFleetData; }
    std::string GetUserIdFromSession() const;

    /// Lists the notices that were missed, then reads the saved fleet. Calls one of the two actions.
    Task<> InitializeProfile(Action<> successAction, Action<> failureAction);
    /// Reads the fleet with its members. Absent when it fails or is canceled.
    Task<Ref<FleetData>> GetFleetData(std::string fleetId, Action<> successAction = {}, Action<> failureAction = {});
    Task<> GetProfile(std::string id, Action<Ref<RuntimeProfileData>> successAction, Action<> failureAction);
    Task<> SearchForFleet(std::string searchValue, Action<std::vector<Ref<FleetData>>> successHandler,
                          Action<> failureHandler);
    Task<> ListRecommendedFleets(Action<std::vector<Ref<FleetData>>> successHandler, Action<> failureHandler);
    /// The failed handler is told whether the server refused the text.
    Task<> CreateFleet(std::string fleetName, std::string fleetDesc, std::string emblemIcon,
                       Action<Ref<FleetData>> successHandler, Action<bool> failedHandler);
    Task<> JoinFleet(std::string fleetId, Action<> successHandler, Action<> failureHandler);
    Task<> EditFleet(Ref<FleetData> fleetData, Action<> successHandler, Action<bool> failedHandler);
    Task<> LeaveFleet(Action<> successHandler, Action<> failureHandler);
    Task<> KickUser(std::string userId, Action<> successHandler, Action<> failureHandler);
    /// Forgets the fleet and its reward. Saves nothing by itself.
    void ClearFleetData();
    bool IsFleetRpcResultParseable(const NkResp& rpcResult, const std::string& callerFunctionId) const;

    /// Handles the notices that arrived since the last listing. A kick that has just been handled live is skipped.
    Task<> CheckPendingNotifications(bool skipKicks = false);
    void HandleKickNotification(const std::string& notificationContent);
    void HandleInvasionRewardNotification(const std::string& notificationContent);
    /// Submits a battle's score; the result is the fleet as it is afterwards. Fails when the score was lost.
    Task<Ref<FleetData>> SubmitScore(std::string groupId, std::string invasionId, int score);
    /// Sorts the steps by threshold and gives the highest one that the fraction reaches, or else the first.
    static int FindObtainedRewardIndex(std::vector<std::pair<std::string, int>>& rewards,
                                       float currentPercentageNormalised);

    Ref<FleetData> currentFleetData;
    const std::vector<std::string> RPC_NONNULLABLE_CHECKLIST;
    int totalPirateLevelOverride = -1;
    int invasionTypeOverride = -1;
    bool subscribedSocketConnected = false;

private:
    void OnSessionEnding();
    /// The analytics of leaving the current fleet, for a leave of the given type ("normal" or "kicked").
    void TrackLeave(const std::string& type) const;
    /// Makes the fleet of a read or a submission the current one, with its members and leader.
    Ref<FleetData> AdoptFleetRead(const GetFleetDataResponse& response);
    void RecordInvasionReward(const InvasionCompleteNotificationData& result);
    void RunPendingInvasionResult();

    Injected<FleetInvasionBattleService> fleetInvasionBattleService;
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<ChatService> chatService;
    Injected<PvpService> pvpService;
    Lifetime sessionListeners;
    /// An invasion's result that waits for a fleet read, because the last one failed.
    std::optional<InvasionCompleteNotificationData> pendingInvasionResult;
    /// Set while the listing hands a kick to the bus, which is not a live kick.
    bool isDispatchingListedKick = false;
};

}  // namespace brinehold
