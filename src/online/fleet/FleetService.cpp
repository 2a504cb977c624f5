/*
 * Talks to the game server about fleets and keeps two local records in step with it:
 * currentFleetData, the fleet as last read, and the player's saved currentFleetId. Requests run
 * under a cancellation source, fleets in their answers become FleetData, and callers hear the
 * outcome through the actions they pass in. Kicks and invasion results arrive either live as
 * events or later from the server's listing, which is read onward from a saved cursor. An invasion
 * result needs the fleet to work out its reward, so without one it waits in pendingInvasionResult
 * until GetFleetData succeeds.
 */
#include "online/fleet/FleetService.h"

#include <algorithm>
#include <exception>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "framework/game/GameServices.h"
#include "island/mail/MailBoxSystem.h"
#include "online/chat/ChatService.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/AsyncErrors.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/ApiResponseError.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSession.h"
#include "server/session/NkStorageSession.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/ServerCallSource.h"

namespace brinehold {
namespace {

// A cancel shows up in two ways: as an error value in the answer, or on the source after an answer
// has already come. Callers ask this before they look at the error or the body, so a canceled call
// is not reported as a server failure.
bool IsCanceled(const NkResp& response, const CancellationTokenSource& source) {
    return response.Error == NkError::ErrorCancelRequested || source.IsCancellationRequested();
}

/// The marker texts name these members, which the server must never send as null.
struct NullMarker {
    std::string text;
    std::string member;
    // True when the member sits inside the metadata, which is JSON kept as text within the group's
    // JSON. That is why those marker texts carry escaped quotes.
    bool inMetadata;
};

const std::vector<NullMarker>& NullMarkers() {
    static const std::vector<NullMarker> markers = {
        {R"(\"fleetLevel\": null)", "fleetLevel", true},
        {R"(\"invasionType\": null)", "invasionType", true},
        {R"(\"fleetAvgLevel\": null)", "fleetAvgLevel", true},
        {R"(\"invasionResetTs\": null)", "invasionResetTs", true},
        {R"(\"lastInvasionScore\": null)", "lastInvasionScore", true},
        {R"(\"invasionNextStartTs\": null)", "invasionNextStartTs", true},
        {R"("open": null)", "open", false},
        {R"("edgeCount": null)", "edgeCount", false},
        {R"("maxCount": null)", "maxCount", false},
    };
    return markers;
}

std::vector<std::string> MarkerTexts() {
    std::vector<std::string> texts;
    for (const NullMarker& marker : NullMarkers()) {
        texts.push_back(marker.text);
    }
    return texts;
}

/// The group records of an answer of any of the fleet functions.
std::vector<const JsonValue*> GroupsOf(const JsonValue& answer) {
    // Three shapes are told apart: a plain array of groups, an object whose userGroups entries
    // each wrap a group, and a single group as the whole answer. The pointers lead into the answer
    // and are good only while it lives.
    std::vector<const JsonValue*> groups;
    if (answer.IsArray()) {
        for (const JsonValue& group : answer.Items()) {
            groups.push_back(&group);
        }
    } else if (const JsonValue* userGroups = answer.IsObject() ? answer.Find("userGroups") : nullptr) {
        // With userGroups present but not an array the list stays empty; the answer is not taken
        // for a group itself.
        if (userGroups->IsArray()) {
            for (const JsonValue& entry : userGroups->Items()) {
                if (const JsonValue* group = entry.IsObject() ? entry.Find("group") : nullptr) {
                    groups.push_back(group);
                }
            }
        }
    } else {
        groups.push_back(&answer);
    }
    return groups;
}

/// A member that is present and null. Text inside names or descriptions is never looked at.
bool HoldsNull(const JsonValue& group, const NullMarker& marker) {
    // A member that is missing is not a null: {"open": null} is caught, {} is not.
    if (!group.IsObject()) {
        return false;
    }
    if (!marker.inMetadata) {
        const JsonValue* value = group.Find(marker.member);
        return value && value->IsNull();
    }
    const JsonValue* metadata = group.Find("metadata");
    if (!metadata || !metadata->IsString()) {
        return false;
    }
    // The metadata needs a parse of its own, being JSON within a string. Text that does not parse
    // counts as holding no null.
    const std::optional<JsonValue> invasion = JsonValue::TryParse(metadata->AsString());
    if (!invasion || !invasion->IsObject()) {
        return false;
    }
    const JsonValue* value = invasion->Find(marker.member);
    return value && value->IsNull();
}

std::vector<std::pair<std::string, int>> RewardStepsFor(DataProviderSystem& data, int fleetLevel) {
    const Ref<FleetInvasionData> tier = data.GetFleetInvasionData(fleetLevel);
    // Returned as a copy, so the sorting in FindObtainedRewardIndex leaves the tables as they are.
    // No tier gives an empty list.
    return tier ? tier->reward : std::vector<std::pair<std::string, int>>{};
}

}  // namespace

FleetService::FleetService() : RPC_NONNULLABLE_CHECKLIST(MarkerTexts()) {}

void FleetService::Initialize() {
    subscribedSocketConnected = false;
    // Drops a listener left from an earlier Initialize before adding the new one.
    sessionListeners.Renew();
    GameServices::Analytics()->OnSessionEnding.Add(sessionListeners, [this] { OnSessionEnding(); });
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_KICKED_FROM_FLEET);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_FLEET_INVASION_RESULT);
}

void FleetService::TearDown() {
    currentFleetData = nullptr;
    subscribedSocketConnected = false;
    // A result still waiting for its fleet is dropped, so it cannot be applied after the next
    // Initialize.
    pendingInvasionResult.reset();
    sessionListeners.Renew();
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<>::Unsubscribe(this);
}

// The reconnect event is listened to only once a session has ended, so the first connection does
// not set off a listing here; InitializeProfile makes that one. The flag keeps later session ends
// from subscribing again.
void FleetService::OnSessionEnding() {
    if (subscribedSocketConnected) {
        return;
    }
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_SOCKET_RECONNECTED);
    subscribedSocketConnected = true;
}

void FleetService::Receive(const std::string& eventId, const std::string& notificationContent) {
    if (eventId == Constants::EVENT_PLAYER_KICKED_FROM_FLEET) {
        HandleKickNotification(notificationContent);
        // The flag is set while CheckPendingNotifications passes on a kick it found itself. The
        // cursor is then already past that kick, so no further listing is needed.
        if (!isDispatchingListedKick) {
            // The same kick is also waiting in the listing. Moving the cursor past it now keeps it from striking
            // whatever fleet the player joins next.
            CheckPendingNotifications(/*skipKicks=*/true);
        }
    } else if (eventId == Constants::EVENT_FLEET_INVASION_RESULT) {
        HandleInvasionRewardNotification(notificationContent);
    }
}

void FleetService::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_SOCKET_RECONNECTED) {
        CheckPendingNotifications();
    }
}

std::string FleetService::GetUserIdFromSession() const {
    const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession();
    return session && session->NakamaSessionInstance ? session->NakamaSessionInstance->UserId() : std::string();
}

// Says whether an answer can go on to FromJson. Nulls have to be caught here because members such
// as fleetLevel are plain numbers in FleetInvasionEntryData and cannot hold one. The first problem
// found is reported under the caller's name and ends the check.
bool FleetService::IsFleetRpcResultParseable(const NkResp& rpcResult, const std::string& callerFunctionId) const {
    const std::string name = "[Fleet] " + callerFunctionId + " Failed.";
    if (Strings::IsBlank(rpcResult.RpcJson)) {
        ErrorReporting::RecordException(name,
                                        Format("Empty Json returned from Nakama. Error code: {0}", rpcResult.Error.Id));
        return false;
    }
    const std::optional<JsonValue> answer = JsonValue::TryParse(rpcResult.RpcJson);
    if (!answer) {
        // Reading it fails next, with its own report.
        return true;
    }
    const std::vector<const JsonValue*> groups = GroupsOf(*answer);
    for (const NullMarker& marker : NullMarkers()) {
        for (const JsonValue* group : groups) {
            if (HoldsNull(*group, marker)) {
                ErrorReporting::RecordException(name, Format("{0} contained in rpc return value. Error code: {1}",
                                                             marker.text, rpcResult.Error.Id));
                return false;
            }
        }
    }
    return true;
}

// Runs the notices first and the fleet read second. The order matters, as a kick among the notices
// empties currentFleetId and makes the read needless.
Task<> FleetService::InitializeProfile(Action<> successAction, Action<> failureAction) {
    try {
        co_await CheckPendingNotifications();
    } catch (const OperationCanceledError&) {
        // Canceled along with every other call; the saved fleet is still worth reading.
    } catch (const std::exception& error) {
        // A failed listing is tried again later; it must not hold the start up.
        ErrorReporting::RecordException("[Fleets] InitializeProfile Pending Notifications Failed.",
                                        Format("Exception: {0}", error.what()));
    }
    const std::string fleetId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId;
    // Belonging to no fleet is a normal start, so it counts as success.
    if (fleetId.empty()) {
        Invoke(successAction);
        co_return;
    }
    co_await GetFleetData(fleetId, successAction, failureAction);
}

// Turns a full fleet read into currentFleetData; GetFleetData and SubmitScore share it. The field
// is set last, so an answer that cannot be used throws before anything is replaced. An answer
// without groups already throws at the first line.
Ref<FleetData> FleetService::AdoptFleetRead(const GetFleetDataResponse& response) {
    const FleetUserGroup& entry = response.userGroups.at(0);
    std::vector<Ref<FleetMemberEntryData>> members;
    std::string leaderId;
    for (const FleetUsersData& user : entry.users) {
        const Ref<FleetMemberEntryData> member = FleetMemberEntryData::ParseMemberData(user.user, user.state);
        members.push_back(member);
        if (member->state == FleetMemberStatusType::Superadmin) {
            leaderId = member->id;
        }
    }
    const Ref<FleetData> fleet = FleetData::ParseFleetData(entry.group);
    fleet->members = std::move(members);
    fleet->leaderId = leaderId;
    currentFleetData = fleet;
    return fleet;
}

// Reads the fleet with its members and makes it current. A failure clears currentFleetData, so no
// outdated fleet remains, while a cancel found in the answer leaves it alone and returns null
// without running either action. The actions run after the try block: an exception thrown by one
// of them is not taken for a failed read.
Task<Ref<FleetData>> FleetService::GetFleetData(std::string fleetId, Action<> successAction, Action<> failureAction) {
    ServerCallSource call(*cancellationTokenService);
    Ref<FleetData> result;
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const std::string body = ToJson(GetFleetDataRequest{.fleetId = fleetId});
        const NkResp response = co_await session->RpcCallEx(RPC_LIST_USER_GROUPS, body, call.Options());
        if (IsCanceled(response, call.Source())) {
            co_return nullptr;
        }
        if (response.Error == NkError::ErrorOk && IsFleetRpcResultParseable(response, "GetFleetData")) {
            result = AdoptFleetRead(FromJson<GetFleetDataResponse>(response.RpcJson, RPC_LIST_USER_GROUPS));
        } else {
            if (response.Error != NkError::ErrorOk) {
                const bool notFound =
                    response.Error == NkError::ErrorNakamaRpcApiException && response.Error.NakamaStatusCode == 404;
                ErrorReporting::RecordException(
                    "[Fleets] GetFleetData Failed.",
                    Format(notFound ? "Profile was not found. Error code: {0}"
                                    : "Server error while getting player profile. Error code: {0}",
                           response.Error.Id));
            }
            currentFleetData = nullptr;
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[Fleets] GetFleetData Error.",
                                        "Caught Exception: " + std::string(error.what()));
        currentFleetData = nullptr;
        result = nullptr;
    }
    call.Release();
    if (!result) {
        Invoke(failureAction);
        co_return nullptr;
    }
    Invoke(successAction);
    // Comes once currentFleetData is set, which the waiting result needs to work out its reward.
    RunPendingInvasionResult();
    co_return result;
}

Task<> FleetService::GetProfile(std::string id, Action<Ref<RuntimeProfileData>> successAction, Action<> failureAction) {
    co_await pvpService->GetProfile(std::move(id), std::move(successAction), std::move(failureAction));
}

Task<> FleetService::SearchForFleet(std::string searchValue, Action<std::vector<Ref<FleetData>>> successHandler,
                                    Action<> failureHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        // The percent signs are wildcards, so "sea" is sent as "%sea%" and finds the text anywhere
        // in a name.
        const std::vector<ServerGroup> groups = co_await session->NakamaClientInstance->ListGroups(
            session->NakamaSessionInstance, "%" + searchValue + "%", SEARCH_LIMIT, call.Options());
        if (call.IsCancellationRequested()) {
            LogWrapper::Log("[Fleet] SearchForFleet Cancelled. Request cancelled.  Cancellation requested: {0}", true);
            Invoke(failureHandler);
        } else {
            std::vector<Ref<FleetData>> fleets;
            for (const ServerGroup& group : groups) {
                fleets.push_back(FleetData::ParseFleetData(group));
            }
            AnalyticTracker::FleetSearchResult(static_cast<int>(fleets.size()));
            Invoke(successHandler, fleets);
        }
    } catch (const OperationCanceledError&) {
        LogWrapper::Log("[Fleet] SearchForFleet Cancelled. Request cancelled.  Cancellation requested: {0}",
                        call.IsCancellationRequested());
        Invoke(failureHandler);
    } catch (const std::exception& error) {
        LogWrapper::Log("ListAvailableFleets - Exception: {0}", error.what());
        Invoke(failureHandler);
        // Thrown on after the handler has run, so a caller awaiting the task sees both. A cancel
        // runs the handler alone.
        throw;
    }
}

Task<> FleetService::ListRecommendedFleets(Action<std::vector<Ref<FleetData>>> successHandler,
                                           Action<> failureHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        // The request carries the pirate level from the player's server profile, so the profile is
        // brought up to date first.
        co_await pvpService->UpdateServerProfile();
        const Ref<RuntimeProfileData> profile = pvpService->currentProfileData;
        if (!profile) {
            throw InvalidOperationError("The player has no PvP profile yet.");
        }
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const std::string body =
            ToJson(GetRecommendedFleetRequest{.limit = SEARCH_LIMIT, .pirateLevel = profile->pirateLevel});
        const NkResp response = co_await session->RpcCallEx(RPC_LIST_RECOMMENDED_GROUPS, body, call.Options());
        // A forbidden null in any one group refuses the whole list, not just that group.
        if (IsCanceled(response, call.Source()) || !IsFleetRpcResultParseable(response, "ListRecommendedFleets")) {
            Invoke(failureHandler);
        } else {
            std::vector<Ref<FleetData>> fleets;
            for (const FleetGroupData& group :
                 FromJson<std::vector<FleetGroupData>>(response.RpcJson, RPC_LIST_RECOMMENDED_GROUPS)) {
                fleets.push_back(FleetData::ParseFleetData(group));
            }
            Invoke(successHandler, fleets);
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[Fleets] ListRecommendedFleets Failed.",
                                        Format("ListAvailableFleets - Exception: {0}", error.what()));
        Invoke(failureHandler);
        throw;
    }
}

// Creates an open fleet and makes it current. failedHandler receives true only when the server
// refused the input, which lets the caller tell a rejected text from other failures. An exception
// from the request is reported here and not thrown on.
Task<> FleetService::CreateFleet(std::string fleetName, std::string fleetDesc, std::string emblemIcon,
                                 Action<Ref<FleetData>> successHandler, Action<bool> failedHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const std::string body = ToJson(
            CreateFleetRequest{.name = fleetName, .description = fleetDesc, .avatarUrl = emblemIcon, .open = true});
        const NkResp response = co_await session->RpcCallEx(RPC_CREATE_FLEET, body, call.Options());
        if (IsCanceled(response, call.Source())) {
            Invoke(failedHandler, false);
        } else if (response.Error == NkError::ErrorOk) {
            if (!IsFleetRpcResultParseable(response, "CreateFleet")) {
                Invoke(failedHandler, false);
            } else {
                const auto group = FromJson<FleetGroupData>(response.RpcJson, RPC_CREATE_FLEET);
                // Built from the group record alone: members stays absent and leaderId empty until
                // a full read of the fleet.
                currentFleetData = FleetData::ParseFleetData(group);
                // Set before the chat call, which joins the channel of the fleet the player now
                // belongs to.
                runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId = group.id.value_or("");
                chatService->ReconnectFleetChat();
                AnalyticTracker::FleetCreate();
                Invoke(successHandler, currentFleetData);
            }
        } else {
            ErrorReporting::RecordException("[Fleet] CreateFleet Failed.",
                                            Format("Fleet creation failed. Error code: {0}", response.Error.Id));
            const bool refusedText = response.Error.NakamaGrpcCode == RPC_ERROR_CODE_INVALID_INPUT;
            if (refusedText) {
                AnalyticTracker::FleetCreationRejectedByProfanity(fleetName);
            }
            Invoke(failedHandler, refusedText);
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[Fleet] CreateFleet exception",
                                        Format("CreateFleet exception {0}", error.what()));
        Invoke(failedHandler, false);
    }
}

Task<> FleetService::JoinFleet(std::string fleetId, Action<> successHandler, Action<> failureHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        co_await session->NakamaClientInstance->JoinGroup(session->NakamaSessionInstance, fleetId, call.Options());
        // Stored only after the server has accepted the join, and before the chat looks for the
        // new fleet. currentFleetData is not filled here; that takes a GetFleetData.
        runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId = fleetId;
        chatService->ReconnectFleetChat();
        Invoke(successHandler);
    } catch (const OperationCanceledError&) {
        LogWrapper::Log("[Fleet] JoinFleet Cancelled Exception. Cancellation requested: {0}",
                        call.IsCancellationRequested());
        // A cancel that this call's own source asked for ends quietly; one from elsewhere goes on
        // to the caller.
        if (!call.IsCancellationRequested()) {
            throw;
        }
    } catch (const std::exception& error) {
        LogWrapper::Log("Join fleet exception {0}", error.what());
        Invoke(failureHandler);
    }
}

Task<> FleetService::EditFleet(Ref<FleetData> fleetData, Action<> successHandler, Action<bool> failedHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        // Sends name, description, emblem and the open flag together, so fleetData must hold the
        // values to keep as well as the changed ones. The passed record is not copied into
        // currentFleetData.
        co_await session->NakamaClientInstance->UpdateGroup(session->NakamaSessionInstance,
                                                            {.groupId = fleetData->fleetId,
                                                             .name = fleetData->fleetName,
                                                             .open = true,
                                                             .description = fleetData->fleetDescription,
                                                             .avatarUrl = fleetData->avatarUrl},
                                                            call.Options());
        if (call.IsCancellationRequested()) {
            LogWrapper::Log("[Fleet] EditFleet Cancelled. Request cancelled.  Cancellation requested: {0}", true);
            Invoke(failedHandler, false);
        } else {
            Invoke(successHandler);
        }
    } catch (const OperationCanceledError&) {
        LogWrapper::Log("[Fleet] EditFleet Cancelled. Request cancelled.  Cancellation requested: {0}",
                        call.IsCancellationRequested());
        Invoke(failedHandler, false);
    } catch (const ApiResponseError& refusal) {
        // This refusal carries a gRPC code and a server message for the log; the handler after it
        // logs 0 in place of the code.
        LogWrapper::Log("FLEET update Exception {0} {1} - {2}", NkStorageSession::SafeApiMsg(refusal), refusal.what(),
                        static_cast<int>(refusal.grpcCode));
        Invoke(failedHandler, false);
        throw;
    } catch (const std::exception& error) {
        LogWrapper::Log("FLEET update Exception {0} {1} - {2}", error.what(), error.what(), 0);
        Invoke(failedHandler, false);
        throw;
    }
}

// Asks the server first and clears the local state only after it agrees, so a refused request
// leaves the player in the fleet.
Task<> FleetService::LeaveFleet(Action<> successHandler, Action<> failureHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const std::string body =
            ToJson(LeaveFleetRequest{.groupId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId});
        const NkResp response = co_await session->RpcCallEx(RPC_LEAVE_FLEET, body, call.Options());
        if (IsCanceled(response, call.Source())) {
            LogWrapper::Log("[Fleet] LeaveFleet Cancelled. Request cancelled.  Cancellation requested: {0}",
                            call.IsCancellationRequested());
            Invoke(failureHandler);
        } else if (response.Error == NkError::ErrorOk) {
            // Comes before ClearFleetData, which drops the name, id and members that the event
            // reports.
            TrackLeave("normal");
            ClearFleetData();
            chatService->LeaveFleetChat();
            Invoke(successHandler);
        } else {
            ErrorReporting::RecordException("[Fleet] LeaveFleet Failed.",
                                            Format("Error from Nakama. Error code: {0} - {1} - {2}", response.Error.Id,
                                                   response.Error.NakamaStatusCode, response.Error.NakamaGrpcCode));
            Invoke(failureHandler);
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[Fleet] LeaveFleet exception:",
                                        Format("LeaveFleet exception: {0}", error.what()));
        Invoke(failureHandler);
    }
}

// Removes a member from the player's own fleet. The member list in currentFleetData is not
// changed, so the removed member stays in it until the fleet is read again.
Task<> FleetService::KickUser(std::string userId, Action<> successHandler, Action<> failureHandler) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        co_await session->NakamaClientInstance->KickGroupUsers(
            session->NakamaSessionInstance, runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId, {userId},
            call.Options());
        if (call.IsCancellationRequested()) {
            LogWrapper::Log("[Fleet] KickUser Cancelled. Request cancelled.  Cancellation requested: {0}", true);
            Invoke(failureHandler);
        } else {
            AnalyticTracker::FleetRoleChanged();
            Invoke(successHandler);
        }
    } catch (const OperationCanceledError&) {
        LogWrapper::Log("[Fleet] KickUser Cancelled. Request cancelled.  Cancellation requested: {0}",
                        call.IsCancellationRequested());
        Invoke(failureHandler);
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[Fleets] KickUser Failed.", Format("KickUser - Exception: {0}", error.what()));
        Invoke(failureHandler);
        throw;
    }
}

// Counts the members who stay behind, as far as the last read of the fleet knows them.
void FleetService::TrackLeave(const std::string& type) const {
    const Ref<FleetData> fleet = currentFleetData;
    // One is taken off for the player: a list of 12 gives 11. Without a member list, as right
    // after CreateFleet, it gives 0.
    const int others = fleet && fleet->members ? static_cast<int>(fleet->members->size()) - 1 : 0;
    AnalyticTracker::FleetLeave(fleet ? fleet->fleetName : "", fleet ? fleet->fleetId : "", type, others);
}

// Forgets the fleet and the reward fields with it, collected or not, since they belong to an
// invasion of that fleet. With invasionIdForReward empty, RecordInvasionReward treats the next
// result as new.
void FleetService::ClearFleetData() {
    currentFleetData = nullptr;
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->currentFleetId.clear();
    player->invasionRewardId.clear();
    player->invasionIdForReward.clear();
    player->rewardCollected = false;
}

// Reads the notices after the saved cursor and acts on them. With skipKicks the kicks are passed
// over while invasion results still count, which is what Receive needs after a live kick. Failures
// other than a cancel are thrown on.
Task<> FleetService::CheckPendingNotifications(bool skipKicks) {
    const ServerCallSource call(*cancellationTokenService);
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
        const ServerNotificationList list = co_await session->NakamaClientInstance->ListNotifications(
            session->NakamaSessionInstance, NOTIFICATION_LIST_LIMIT, player->notificationListCacheableCursor,
            call.Options());
        if (call.IsCancellationRequested()) {
            LogWrapper::Log(
                "[Fleet] CheckPendingNotifications Cancelled. Request cancelled.  Cancellation requested: {0}", true);
        } else {
            // Moved before the notices are handled, so they are not listed again, even if handling
            // one of them throws.
            player->notificationListCacheableCursor = list.cacheableCursor;
            for (const ServerNotification& notification : list.notifications) {
                if (notification.code == KICK_NOTIFICATION_CODE && !skipKicks) {
                    // Tells Receive that this kick comes from the listing, or it would start a
                    // second listing in the middle of this one.
                    isDispatchingListedKick = true;
                    try {
                        // Sent as an event rather than handled directly, so other listeners hear
                        // of it just as with a live kick.
                        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PLAYER_KICKED_FROM_FLEET,
                                                                      notification.content);
                    } catch (...) {
                        // Without this reset a throwing listener would leave the flag set, and
                        // later live kicks would no longer move the cursor.
                        isDispatchingListedKick = false;
                        throw;
                    }
                    isDispatchingListedKick = false;
                } else if (notification.code == INVASION_RESULT_NOTIFICATION_CODE) {
                    HandleInvasionRewardNotification(notification.content);
                }
            }
        }
    } catch (const OperationCanceledError&) {
        LogWrapper::Log("[Fleet] CheckPendingNotifications Cancelled. Request cancelled.  Cancellation requested: {0}",
                        call.IsCancellationRequested());
    } catch (const std::exception& error) {
        LogWrapper::Log("CheckPendingNotifications - Exception: {0}", error.what());
        throw;
    }
}

// Does the local half of a leave, with no request to the server. TrackLeave comes first because it
// reads the fleet that ClearFleetData drops.
void FleetService::HandleKickNotification(const std::string& /*notificationContent*/) {
    TrackLeave("kicked");
    ClearFleetData();
    pendingInvasionResult.reset();
    chatService->LeaveFleetChat();
    mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_FLEET_KICK_MESSAGE, {});
}

void FleetService::HandleInvasionRewardNotification(const std::string& notificationContent) {
    InvasionCompleteNotificationData result;
    try {
        result = FromJson<InvasionCompleteNotificationData>(notificationContent, "an invasion's result");
    } catch (const std::exception& error) {
        // The listing has already moved its cursor past this notice: failing here would lose the ones after it.
        ErrorReporting::RecordException("[Fleet] HandleInvasionRewardNotification Failed.",
                                        Format("Unreadable invasion result: {0}", error.what()));
        return;
    }
    if (currentFleetData) {
        RecordInvasionReward(result);
        return;
    }
    // Kept until a fleet read succeeds, so that a failed read does not lose the reward.
    pendingInvasionResult = result;
    const std::string fleetId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId;
    // The continuation has nothing to do: GetFleetData reports its own failures and runs the
    // waiting result when it succeeds.
    GetFleetData(fleetId).ContinueWith(this, [](const Task<Ref<FleetData>>&) {});
}

void FleetService::RunPendingInvasionResult() {
    if (!pendingInvasionResult || !currentFleetData) {
        return;
    }
    // Copied and cleared before it is used, so a fleet read that ends meanwhile cannot record it
    // twice.
    const InvasionCompleteNotificationData result = *pendingInvasionResult;
    pendingInvasionResult.reset();
    RecordInvasionReward(result);
}

// Works out the reward from how much of the invasion's possible total the fleet reached, and notes
// it on the player. The checks before that turn away a result of another fleet, of another
// invasion than the fleet's present one, or one already noted.
void FleetService::RecordInvasionReward(const InvasionCompleteNotificationData& result) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<FleetData> fleet = currentFleetData;
    if (player->currentFleetId.empty() || player->currentFleetId != result.fleetId) {
        return;
    }
    if (!fleet || fleet->fleetId != result.fleetId) {
        return;
    }
    if (!fleet->invasionData || fleet->invasionData->invasionId != result.invasionId) {
        return;
    }
    // The same result can come live and again in the listing. Without this test the second one
    // would reset rewardCollected and open the reward again.
    if (player->invasionIdForReward == result.invasionId) {
        return;
    }
    std::vector<std::pair<std::string, int>> steps =
        RewardStepsFor(*dataProviderSystem, fleet->invasionData->fleetLevel);
    if (steps.empty()) {
        return;
    }
    float fraction = 0;
    // A player without a score, or an invasion whose total is unknown, stays at the fraction 0.
    // Otherwise a fleet score of 13750 out of a possible 27500 gives 0.5.
    if (result.userScore != 0) {
        const Ref<FleetInvasionBattleData> battle =
            dataProviderSystem->GetFleetInvasionBattleData(fleet->invasionData->invasionType);
        const float total = battle ? fleetInvasionBattleService->GetTotalPossibleHpForFleet(*battle, *fleet) : 0;
        if (result.fleetScore > 0 && total > 0) {
            fraction = static_cast<float>(result.fleetScore) / total;
        }
    }
    const int index = FindObtainedRewardIndex(steps, fraction);
    // The index counts in the sorted order, which steps has by now because the search sorts it in
    // place.
    player->invasionRewardId = steps.at(index).first;
    player->rewardCollected = false;
    player->invasionIdForReward = result.invasionId;
    const auto save = MakeRef<CommandData>();
    save->type = Constants::COMMAND_TRIGGER_CLOUD_SAVE;
    save->payload["saveToCloud"] = true;
    // Asks for a cloud save right away rather than leaving the new reward to some later one.
    commandSystem->Execute({}, save, nullptr);
}

// Finds the highest step whose percentage has been reached. Steps of 100, 25 and 50 are first
// sorted to 25, 50, 100; a fraction of 0.75 becomes 75, and the search from the top passes 100 and
// stops at 50, index 1. Below the lowest step it still gives index 0, so there is a reward even
// then. The caller must not pass an empty list, for which 0 would be no valid index.
int FleetService::FindObtainedRewardIndex(std::vector<std::pair<std::string, int>>& rewards,
                                          float currentPercentageNormalised) {
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto& left, const auto& right) { return left.second < right.second; });
    const float reached = currentPercentageNormalised * 100;
    for (int index = static_cast<int>(rewards.size()) - 1; index >= 0; --index) {
        if (static_cast<float>(rewards.at(index).second) <= reached) {
            return index;
        }
    }
    return 0;
}

// Sends the battle's score; the server answers with the whole fleet, which becomes current. Error
// answers other than a time-out reach the caller as an exception, so CompleteBattle can open the
// disconnect panel instead of the results.
Task<Ref<FleetData>> FleetService::SubmitScore(std::string groupId, std::string invasionId, int score) {
    const ServerCallSource call(*cancellationTokenService);
    // Holds the failure until after the try block: thrown inside, it would be caught below and
    // reported a second time.
    std::exception_ptr lost;
    // Returned as it is after a cancel or a time-out, when no new fleet was read. It may be null,
    // and CompleteBattle then falls back on its own copy.
    Ref<FleetData> result = currentFleetData;
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const std::string body =
            ToJson(InvasionSubmitScoreRequest{.groupId = groupId, .invasionId = invasionId, .score = score});
        const NkResp response = co_await session->RpcCallEx(RPC_SUBMIT_INVASION_SCORE, body, call.Options());
        if (IsCanceled(response, call.Source())) {
            LogWrapper::Log("[Invasion] Cancellation Submitting Score.");
        } else if (response.Error == NkError::ErrorOk) {
            result = AdoptFleetRead(FromJson<GetFleetDataResponse>(response.RpcJson, RPC_SUBMIT_INVASION_SCORE));
        } else if (!(response.Error == NkError::ErrorNakamaRpcApiException &&
                     response.Error.NakamaGrpcCode == RPC_ERROR_CODE_TIME_OUT)) {
            ErrorReporting::RecordException("[Invasion] Error Submitting Invasion Score.",
                                            Format("Error code: {0}", response.Error.Id));
            // The score never reached the fleet; the battle must not show results as if it had.
            lost = std::make_exception_ptr(
                Error(Format("The score was not submitted. Error code: {0}", response.Error.Id)));
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[Invasion] Exception Submitting Invasion Score.",
                                        "Exception Message: " + std::string(error.what()));
        throw;
    }
    if (lost) {
        std::rethrow_exception(lost);
    }
    co_return result;
}

}  // namespace brinehold
