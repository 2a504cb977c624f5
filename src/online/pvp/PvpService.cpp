/*
 * Makes the PvP requests to the game server and keeps their results: the player's own profile, the
 * current opponent, the matchmaking offers and the battle-log cursor. Requests other than the
 * leaderboard pass a table of reactions and callbacks to ServerCall, which sends, sorts the
 * response with Classify and gives everything but a success to React. Answers are parsed inside
 * the success callback, so one that cannot be read ends in the call's exception handler. At the
 * start the profile goes up first, since the later steps read the server's answer to it; after
 * that, cloud saves upload it again when it has changed.
 */
#include "online/pvp/PvpService.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/utils/Utils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "framework/game/GameServices.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online/pvp/PvpLeaderboardRecordData.h"
#include "online/pvp/PvpWireRecords.h"
#include "online_ui/reconnect/ReconnectPanelViewPresenter.h"
#include "platform/async/AsyncErrors.h"
#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSession.h"
#include "server/cloud/CloudService.h"
#include "server/session/NkStorageSession.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/ServerCallSource.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/reconnect_panel.h"

namespace brinehold {
namespace {

// Used for a response that reported no error but came with a blank body. Notify fills in the code.
constexpr char EmptyJson[] = "Empty Json returned from Nakama. Error code: {0}";

}  // namespace

// These tables hold only what differs between the profile reads; ProfileReactions adds the rest. A
// refusal with a status other than `missingStatus` is reported as a server error.
const PvpService::ProfileRead PvpService::ProfilesRead{
    .label = "[PvP] GetProfile Failed.",
    .cancelLine = "[PvP] GetProfile Cancelled. Request cancelled.  Cancellation requested: {0}",
    .missingStatus = 400,
    .missing = "One or more profiles were not found. Error code: {0}"};
const PvpService::ProfileRead PvpService::ProfilesAsyncRead{
    .label = "[PvP] GetProfilesAsync Failed.",
    .cancelLine = "[PvP] GetProfilesAsync Cancelled. Request cancelled.  Cancellation requested: {0}",
    .missingStatus = 400,
    .missing = "One or more profiles were not found. Error code: {0}"};
// Here 404 stands for a missing profile, where the two reads above take 400. A 400 on this read
// therefore gets the message for server errors.
const PvpService::ProfileRead PvpService::SkirmishProfilesRead{
    .label = "[PvP] GetSkirmishProfiles Failed.",
    .cancelLine = "[PvP] GetSkirmishProfiles Cancelled. Request cancelled. Cancellation requested: {0}",
    .missingStatus = 404,
    .missing = "Profile was not found. Error code: {0}"};

// Lifecycle and events.

void PvpService::Initialize() {
    // Cleared so that the first session after this point does not count as a return from a break,
    // and OnSessionCreated does not ask for the time.
    sessionEndingCalled = false;
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_CLOUD_SAVE_SUCCESS);
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    // Renewed before the handlers are added, so that they hang on a fresh lifetime. They capture
    // `this`, which is why TearDown renews it once more to let go of them.
    sessionSubscriptions.Renew();
    if (const Ref<IAnalyticsService> analytics = GameServices::Analytics()) {
        analytics->OnSessionCreated.Add(sessionSubscriptions, [this] { OnSessionCreated(); });
        analytics->OnSessionEnding.Add(sessionSubscriptions, [this] { OnSessionEnding(); });
    }
    IsReloadingBattleFromPause = false;
}

void PvpService::TearDown() {
    currentProfileData = nullptr;
    currentOpponentProfileData = nullptr;
    Unsubscribe();
    sessionSubscriptions.Renew();
    sessionEndingCalled = false;
}

// The dispatcher is separate for each argument type, so both must be left. The analytics handlers
// are not touched here; they belong to `sessionSubscriptions`.
void PvpService::Unsubscribe() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<int>::Unsubscribe(this);
}

void PvpService::Receive(const std::string& eventId) {
    if (eventId != Constants::EVENT_ON_CLOUD_SAVE_SUCCESS) {
        return;
    }
    // The upload runs on its own after this method returns. ServerCall deals with exceptions from
    // the request itself, so this handler mostly hears of those thrown earlier, while
    // UpdateServerProfile compares the profiles.
    TaskExtensions::Await(this, UpdateServerProfile(), {}, [](const std::exception& exception) {
        ErrorReporting::RecordException("[PvP] UpdateServerProfile Exception - EVENT_ON_CLOUD_SAVE_SUCCESS",
                                        std::string("Exception: ") + exception.what());
    });
}

// The level that was reached is not needed: the refill tops the tokens up to the maximum.
void PvpService::Receive(const std::string& eventId, const int& /*level*/) {
    if (eventId != Constants::EVENT_PIRATE_LEVEL_UP) {
        return;
    }
    const int maximum = gameConfig()->pvpMaxBattleTokens;
    // With a maximum of 5 and 3 tokens held, 2 are given. A player who holds 5 or more gets
    // nothing, and no gain is tracked.
    const int amount = maximum - runtimeCurrencyData()->battleTokensCurrency;
    if (amount < 1) {
        return;
    }
    runtimeCurrencyDataService->GainBattleTokens(amount, false);
    AnalyticTracker::TrackGainBattleToken("level_up", amount, "");
    // The balance is read again after the gain instead of being assumed. Only a full store clears
    // the recharge time, so that no rest of an old countdown stays beside it.
    if (runtimeCurrencyData()->battleTokensCurrency >= maximum) {
        runtimeCurrencyData()->battleTokensRechargeTimeLeft = 0;
    }
}

void PvpService::OnSessionEnding() {
    // Tells the next OnSessionCreated that it follows a break. The statement below puts a new
    // source in `sessionCalls` before it cancels the old one, so a call begun while the canceled
    // ones unwind is not canceled with them.
    sessionEndingCalled = true;
    // Dropping the login breaks the calls under way. They end as canceled, rather than as failures of the network.
    std::exchange(sessionCalls, {}).Cancel();
    try {
        NkStorageInstance::Invalidate();
        AnalyticTracker::SendPvpChatStatisticsEvent();
    } catch (const std::exception&) {
        // Going to the background must not fail for the sake of a game-server login that is dropped anyway.
    }
}

void PvpService::OnSessionCreated() {
    // After a break the server's time is asked for again, provided there are a login and a client.
    // No callback is passed: listeners get the time through EVENT_ON_SERVER_TIME_RETURNED.
    // GetServerTime throws when it gets no answer, hence the handler.
    if (sessionEndingCalled && cloudService->IsAuthenticated() && IsGameServerConfigured()) {
        TaskExtensions::Await(this, GetServerTime({}), {}, [](const std::exception& exception) {
            ErrorReporting::RecordException("[PvP] GetServerTime Exception",
                                            std::string("OnSessionCreated Exception: ") + exception.what());
        });
    }
    AnalyticTracker::ResetMessageStats();
}

// The game server.

ServerCallSource PvpService::NewCall() {
    // The call is linked to two sources, so it stops when the token service cancels or when the
    // session ends, whichever comes first.
    return ServerCallSource::LinkedTo(*cancellationTokenService, sessionCalls);
}

// Sends one request and runs the callback that fits its outcome. The result says only whether
// cancellation was requested on this call, not whether it succeeded; callers that need to know
// that set a flag in `succeeded`. Exceptions do not leave through the request or through
// `succeeded`: they are caught and handed to `failed`.
Task<bool> PvpService::ServerCall(std::string rpc, std::function<std::string()> request, Reactions reactions,
                                  Action<const Answer&> succeeded, Action<const std::exception&> failed) {
    ServerCallSource call = NewCall();
    const CancellationTokenSource& source = call.Source();
    try {
        // The session lookup and the building of the request stand inside the try, so an exception
        // from either reaches `failed` just as one from the call does.
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        // Called exactly once, which matters because several request lambdas move their arguments
        // out. The text is kept for the messages that quote the request.
        const std::string json = request();
        const NkResp response = co_await session->RpcCallEx(std::move(rpc), json, call.Options());
        const Answer answer{.outcome = Classify(response, source),
                            .response = response,
                            .request = json,
                            .code = response.Error.Id,
                            .cancellationRequested = source.IsCancellationRequested()};
        if (answer.outcome == Outcome::Success) {
            // This runs inside the try as well. If the callback throws, `failed` follows, so a
            // caller can hear of a success and then of a failure.
            Invoke(succeeded, answer);
        } else {
            React(answer, reactions);
        }
    } catch (const std::exception& exception) {
        Invoke(failed, exception);
    }
    // Read before Release, because `source` refers into the call that is being closed.
    const bool canceledHere = source.IsCancellationRequested();
    call.Release();
    co_return canceledHere;
}

// Builds the usual exception handler: report first, then `then`. `label` and `prefix` are kept as
// bare pointers, so they must outlive the handler; string literals do.
Action<const std::exception&> PvpService::Caught(const char* label, const char* prefix, Action<> then) {
    return [label, prefix, then = std::move(then)](const std::exception& exception) {
        ErrorReporting::RecordException(label, prefix + std::string(exception.what()));
        Invoke(then);
    };
}

// Carries out the reaction chosen for an outcome. A canceled call is only logged and runs neither
// the success nor the failure callback, so a caller that has something to clean up must not rely
// on them.
void PvpService::React(const Answer& answer, const Reactions& reactions) {
    const NkError& error = answer.response.Error;
    switch (answer.outcome) {
        case Outcome::Success:
            break;
        case Outcome::Canceled: {
            const std::string line = Format(reactions.canceled, answer.cancellationRequested);
            // Chooses between the log of the error reports and the ordinary log. RerollOpponent
            // asks for the former.
            if (reactions.canceledToReports) {
                ErrorReporting::RecordLog(line);
            } else {
                LogWrapper::Log(line);
            }
            break;
        }
        case Outcome::Empty:
            Notify(reactions.empty, reactions.label, answer);
            break;
        case Outcome::Refused: {
            // The first entry that lists the status wins. For matchmaking, a 404 skips the entry
            // for 400 and takes the second one.
            const auto named = std::ranges::find_if(reactions.refusals, [&error](const Refusal& refusal) {
                return std::ranges::find(refusal.statusCodes, error.NakamaStatusCode) != refusal.statusCodes.end();
            });
            if (named != reactions.refusals.end()) {
                Notify(named->reaction, reactions.label, answer);
            } else {
                // A status that no entry names falls back to `otherRefusal`, or to the server
                // error where that is not set. A 500 in matchmaking is thus only reported, while
                // in SetProfile it opens the disconnect screen.
                Notify(reactions.otherRefusal.value_or(reactions.serverError), reactions.label, answer);
            }
            break;
        }
        case Outcome::ServerError:
            // A failed connection gets its own reaction only where the table has one, as in
            // ValidateTextProfanity. Elsewhere it counts as a server error.
            if (reactions.socketFailure && error == NkError::ErrorNakamaSocketConnect) {
                Notify(*reactions.socketFailure, reactions.label, answer);
            } else {
                Notify(reactions.serverError, reactions.label, answer);
            }
            break;
    }
}

// In the message, {0} becomes the error code and {1} the request as it was sent.
void PvpService::Notify(const Reaction& reaction, const char* label, const Answer& answer) {
    switch (reaction.notice) {
        case Notice::None:
            break;
        case Notice::Report:
            ErrorReporting::RecordException(label, Format(reaction.message, answer.code, answer.request));
            break;
        case Notice::Disconnect:
            TriggerDisconnectException(label, Format(reaction.message, answer.code, answer.request));
            break;
    }
    // Runs for each kind of notice, None included, and after the report or the screen, so a
    // callback that opens something of its own does so on top of them.
    Invoke(reaction.then);
}

// Asks only for a client, not for a login; GetUserIdFromSession looks at the login.
bool PvpService::IsGameServerConfigured() {
    const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession();
    return session && session->NakamaClientInstance;
}

// Without a login the id is empty and nothing is thrown. GetCurrentRuntimeProfile puts it into the
// profile as it comes.
std::string PvpService::GetUserIdFromSession() const {
    const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession();
    if (!session || !session->NakamaSessionInstance) {
        return "";
    }
    return session->NakamaSessionInstance->UserId();
}

PvpService::Outcome PvpService::Classify(const NkResp& response, const CancellationTokenSource& source) {
    // Tested before anything else: an answer that arrives in good order after the call was
    // canceled is still dropped, so nothing from an ended session is written into the current
    // state.
    if (response.Error == NkError::ErrorCancelRequested || source.IsCancellationRequested()) {
        return Outcome::Canceled;
    }
    if (response.Error == NkError::ErrorOk) {
        return Strings::IsBlank(response.RpcJson) ? Outcome::Empty : Outcome::Success;
    }
    // Only an error raised by the RPC itself counts as refused, because React then looks up its
    // status code in the table. Other errors are not looked up.
    return response.Error == NkError::ErrorNakamaRpcApiException ? Outcome::Refused : Outcome::ServerError;
}

// The answer maps profile ids to profiles; a value may also be a JSON text that holds one.
PvpService::ProfileList PvpService::ParseProfiles(const std::string& json) {
    // The member names are not used. Later searches go by the id inside each profile, so that id
    // has to be filled in.
    const JsonValue answer = JsonValue::Parse(json, "profiles");
    ProfileList profiles;
    for (const JsonMember& member : answer.Members()) {
        const JsonValue profile =
            member.value.IsString() ? JsonValue::Parse(member.value.AsString(), "profile") : member.value;
        // One profile that cannot be parsed throws and with it fails the whole list; there is no
        // partial result.
        profiles.push_back(ParseProfile(profile, "profile"));
    }
    return profiles;
}

// A profile holds what its player uploaded, and the server keeps that as it came, holes and all.
Ref<RuntimeProfileData> PvpService::ParseProfile(const JsonValue& json, const char* label) {
    const auto profile = MakeRef<RuntimeProfileData>(FromJsonValue<RuntimeProfileData>(json, label));
    // Null entries are removed here, so that whoever walks the equipment or crew of a profile from
    // this method does not meet one. The two counts serve the report only: with 2 and 1 removed it
    // names both, and the profile is still returned.
    const auto equipment = std::erase_if(profile->equipments, [](const auto& entry) { return !entry; });
    const auto crew = std::erase_if(profile->crewMembers, [](const auto& entry) { return !entry; });
    if (equipment + crew > 0) {
        ErrorReporting::RecordException("[PvP] Profile Entry Null.",
                                        Format("Left out {0} empty equipment and {1} empty crew entries of profile {2}",
                                               equipment, crew, profile->id));
    }
    return profile;
}

// Puts the same `failure` into all three reactions, so whichever applies runs it once. They only
// report; a failed profile read does not bring up the disconnect screen from here.
PvpService::Reactions PvpService::ProfileReactions(const ProfileRead& read, const Action<>& failure) {
    return {.label = read.label,
            .canceled = read.cancelLine,
            .empty = {Notice::Report, EmptyJson, failure},
            .refusals = {{{read.missingStatus}, {Notice::Report, read.missing, failure}}},
            .serverError = {Notice::Report, "Server error while getting player profile. Error code: {0}", failure}};
}

// Despite the name nothing is thrown: the method returns, and Notify goes on to the reaction's
// callback. The loading cloud is closed before the disconnect screen opens, so that it does not
// stay up beside it.
void PvpService::TriggerDisconnectException(const std::string& exception, const std::string& message) {
    GameTimeSystem::Stop();
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    guiService->OpenDisconnectPanelView();
    ErrorReporting::RecordException(exception, message);
}

// The profile.

Ref<RuntimeProfileData> PvpService::GetCurrentRuntimeProfile() {
    // A new snapshot of the live records on each call, so it can be compared with
    // `currentProfileData` without changing it. Trophies, fleet and the battle flag are not filled
    // in; those come with the server's answer.
    const auto profile = MakeRef<RuntimeProfileData>();
    const Ref<RuntimePlayerData> player = runtimePlayerData();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionData();
    const Ref<RuntimeShipData> ship = runtimeShipData();
    const Ref<RuntimeCrewData> crew = runtimeCrewData();
    profile->id = GetUserIdFromSession();
    // A player without a name is sent under the default one, and SetProfile then writes the name
    // from the server's answer into the player's record.
    profile->playerName = player->playerName.empty() ? DEFAULT_PLAYER_NAME : player->playerName;
    profile->pirateLevel = progression->pirateLevel;
    profile->shipLevel = progression->shipLevel;
    profile->shipStrength = ship->ShipStrength;
    profile->shipLevelId = player->currentShipLevelId;
    profile->equipments = ship->ActiveEquipments;
    profile->shipSailsId = runtimeShipDataService->ShipPartObjectIdForType("sails");
    profile->shipBowspritId = runtimeShipDataService->ShipPartObjectIdForType("bowsprit");
    profile->crewMembers = crew->activeCrewMembers;
    profile->shipFigurehead = ship->ActiveFigurehead;
    profile->clientVersion = applicationInfoDataModel->configurationVersion.Value();
    return profile;
}

Task<> PvpService::SetProfile(Action<> success, Action<> failure) {
    // Each reaction here brings up the disconnect screen, even when a cloud save started the
    // upload in the background. An exception is only reported.
    const Reactions reactions{
        .label = "[PvP] SetProfile Failed.",
        .canceled = "[PvP] SetProfile Error. Request cancelled. Cancellation Requested: {0}",
        .empty = {Notice::Disconnect, EmptyJson, failure},
        .refusals = {{{400},
                      {Notice::Disconnect,
                       "Server error while setting player profile with missing required field. Error code: {0}",
                       failure}}},
        .serverError = {Notice::Disconnect, "Server error while setting player profile. Error code: {0}", failure}};
    // The lambdas capture by reference. That holds because the call is awaited here, which keeps
    // this frame and its parameters alive until they have run.
    co_await ServerCall(
        RPC_SET_PROFILE, [&] { return ToJson(*GetCurrentRuntimeProfile()); }, reactions,
        [&](const Answer& answer) {
            const auto profile = ParseProfile(JsonValue::Parse(answer.response.RpcJson, "profile"), "profile");
            // Stored before `success` runs, since OnInitializeSetProfileSuccess and other
            // followers read it from there.
            currentProfileData = profile;
            const Ref<RuntimePlayerData> player = runtimePlayerData();
            // The server's version wins: name, trophies and fleet are overwritten with what it
            // answered, even where the upload said something else.
            player->playerName = profile->playerName;
            player->pvpTrophieCount = profile->trophyCount;
            player->currentFleetId = profile->fleetId;
            // The caller hears before the listeners of the event do. If the callback throws, the
            // event is not dispatched and `failure` runs.
            Invoke(success);
            EventDispatcherService<>::Dispatch(Constants::EVENT_ON_SERVER_PROFILE_UPDATED);
        },
        Caught("[PvP] SetProfile Error.", "Caught exception: ", failure));
}

Task<> PvpService::UpdateServerProfile() {
    // Below the unlock level nothing is uploaded. With an unlock at 5, a player at level 4 leaves
    // here.
    if (runtimeProgressionData()->pirateLevel < gameConfig()->pvpPirateLevelUnlock) {
        co_return;
    }
    const Ref<RuntimeProfileData> profile = GetCurrentRuntimeProfile();
    // Compares the present state with the server's last answer, so that a save that changed
    // nothing in the profile costs no request. Before the first answer there is nothing to
    // compare, and the upload goes ahead.
    if (currentProfileData && profile->Equals(*currentProfileData)) {
        co_return;
    }
    co_await SetProfile({}, {});
}

// Starts the work and returns without waiting for it; the callbacks carry the outcome. The other
// methods with a Run counterpart do the same.
void PvpService::InitializeProfile(Action<> success, Action<> failure) {
    RunInitializeProfile(std::move(success), std::move(failure));
}

Task<> PvpService::RunInitializeProfile(Action<> success, Action<> failure) {
    // SetProfile returns normally after a failure or a cancellation too, so only its success
    // callback tells that the upload went through.
    bool uploaded = false;
    co_await SetProfile([&uploaded] { uploaded = true; }, failure);
    if (!uploaded) {
        co_return;
    }
    // Success means that the profile is up. The battle logs are fetched afterwards with the same
    // `failure`, so that one may still run after `success`.
    Invoke(success);
    co_await OnInitializeSetProfileSuccess(failure);
}

Task<> PvpService::OnInitializeSetProfileSuccess(Action<> failure) {
    const Ref<RuntimePlayerData> player = runtimePlayerData();
    // Both sides must agree: the server says the player is in a battle, and the save holds the id
    // of a match. If the server says so but no id was saved, there is nothing to join again, and
    // the normal path is taken.
    const bool interrupted = currentProfileData && currentProfileData->inBattle && player->pvpLastMatchId &&
                             !player->pvpLastMatchId->empty();
    // An interrupted match is joined again once the game has started, by the battle service.
    if (!interrupted) {
        // Held back for an interrupted match because it calls SetDefaultPvpValues on the player's
        // record. The empty callback keeps a failed search for opponents from counting as a failed
        // start.
        ContinuePvpInitialisation({});
    }
    // Fetched in both cases, from the cursor in the player's save.
    co_await GetBattleLogs(player->pvpBattleLogsCacheableCursor, {}, failure);
}

void PvpService::ContinuePvpInitialisation(Action<> failure) {
    runtimePlayerData()->SetDefaultPvpValues();
    FetchOpponents(std::move(failure));
}

Task<> PvpService::GetProfiles(std::vector<std::string> ids, Action<ProfileList> success, Action<> failure) {
    // The request lambda moves `ids` out, which works because ServerCall builds the request once.
    co_await ServerCall(
        RPC_GET_PROFILES, [&] { return ToJson(PlayerProfilesRequest{.ids = std::move(ids)}); },
        ProfileReactions(ProfilesRead, failure),
        [&](const Answer& answer) { Invoke(success, ParseProfiles(answer.response.RpcJson)); },
        Caught("[PvP] GetProfile Error.", "Caught exception: ", failure));
}

Task<std::optional<PvpService::ProfileList>> PvpService::GetProfilesAsync(std::vector<std::string> ids) {
    // Stays without a value when the call failed, was canceled or could not be parsed. An empty
    // list is something else: the server answered, but with no profiles.
    std::optional<ProfileList> result;
    co_await ServerCall(
        RPC_GET_PROFILES, [&] { return ToJson(PlayerProfilesRequest{.ids = std::move(ids)}); },
        ProfileReactions(ProfilesAsyncRead, {}),
        [&](const Answer& answer) { result = ParseProfiles(answer.response.RpcJson); },
        Caught("[PvP] GetProfilesAsync Error.", "Caught exception: "));
    co_return result;
}

Task<> PvpService::GetProfile(std::string id, Action<Ref<RuntimeProfileData>> success, Action<> failure) {
    // Searches by id rather than taking the first entry. When the answer lacks the id, `failure`
    // runs without a report.
    const auto onProfiles = [id, success, failure](const ProfileList& profiles) {
        const auto found = std::ranges::find_if(profiles, [&id](const auto& profile) { return profile->id == id; });
        if (found == profiles.end()) {
            Invoke(failure);
        } else {
            Invoke(success, *found);
        }
    };
    co_await GetProfiles({id}, onProfiles, failure);
}

Task<Ref<RuntimeProfileData>> PvpService::GetProfileAsync(std::string id) {
    const std::optional<ProfileList> profiles = co_await GetProfilesAsync({id});
    // Two ways of not getting a profile are kept apart: a failed or canceled read throws, whereas
    // an answer without the id gives null. Asking for "b" and receiving only "a" returns null.
    if (!profiles) {
        throw InvalidOperationError("The profile " + id + " could not be read");
    }
    const auto found = std::ranges::find_if(*profiles, [&id](const auto& profile) { return profile->id == id; });
    co_return found == profiles->end() ? nullptr : *found;
}

Task<> PvpService::GetLocalProfile(Action<Ref<RuntimeProfileData>> success, Action<> failure) {
    const auto onProfiles = [this, success, failure](const ProfileList& profiles) {
        if (profiles.empty()) {
            Invoke(failure);
            return;
        }
        // The first entry will do, since only one id was asked for. Unlike SetProfile, this leaves
        // the saved fleet alone and dispatches no event.
        currentProfileData = profiles.front();
        runtimePlayerData()->playerName = currentProfileData->playerName;
        runtimePlayerData()->pvpTrophieCount = currentProfileData->trophyCount;
        Invoke(success, currentProfileData);
    };
    co_await GetProfiles({GetUserIdFromSession()}, onProfiles, failure);
}

// Opponents.

Task<> PvpService::PopulateMatchmakingOpponents(int minimumNumberOfOpponents, Action<ProfileList> success,
                                                Action<> failure, bool forceRefresh, float inputOverride) {
    // `failure` runs only for an empty or refused answer. After a server error the disconnect
    // screen takes over, and an exception is only reported, so in those cases no callback runs.
    const Reactions reactions{
        .label = "[PvP] Matchmaking Failed.",
        .canceled = "[PvP] Matchmaking Cancelled. Request cancelled.",
        .empty = {Notice::Report, EmptyJson, failure},
        .refusals =
            {{{400},
              {Notice::Report, "Opponent was not found or was never set. Error code: {0} Request: {1}", failure}},
             {{404},
              {Notice::Report, "Cannot find requested number of opponents. Error code: {0} Request: {1}", failure}}},
        .otherRefusal =
            Reaction{Notice::Report,
                     "Server nakama rpc api error while trying to matchmake. Error code: {0} Request: {1}", failure},
        .serverError = {Notice::Disconnect, "Server error while trying to matchmake. Error code: {0} Request: {1}"}};
    co_await ServerCall(
        RPC_FIND_OPPONENTS,
        [&] {
            return ToJson(MatchmakerRequest{
                .minOpponents = minimumNumberOfOpponents, .refresh = forceRefresh, .inputOverride = inputOverride});
        },
        reactions,
        [&](const Answer& answer) {
            // Parsed before the old offers are cleared, so an answer that cannot be read leaves
            // them as they were.
            const auto offer = FromJson<MatchmakerResponse>(answer.response.RpcJson, "opponents");
            currentMatchmakingOpponents.clear();
            for (const Ref<RuntimeProfileData>& opponent : offer.opponents) {
                currentMatchmakingOpponents.push_back(opponent);
            }
            Invoke(success, currentMatchmakingOpponents);
        },
        Caught("[PvP] Matchmaking Error.", "Caught Exception: "));
}

void PvpService::FetchOpponents(Action<> failure) {
    RunFetchOpponents(std::move(failure));
}

Task<> PvpService::RunFetchOpponents(Action<> failure) {
    const int pirateLevel = runtimeProgressionData()->pirateLevel;
    const Ref<GameConfig> config = gameConfig();
    // Also reached from the start of the game, so it leaves quietly, with no callback, when PvP is
    // still locked or no client exists.
    if (pirateLevel < config->pvpPirateLevelUnlock || !IsGameServerConfigured()) {
        co_return;
    }
    const int minimum = Utils::FindValueInKeyRange(config->pvpOpponentsPerPirateLevel, pirateLevel, 0);
    // A minimum of 0, which is also the fallback passed to the lookup, means no search for this
    // pirate level.
    if (minimum > 0) {
        co_await PopulateMatchmakingOpponents(minimum, {}, failure, false, -1.0F);
    }
}

// Null when the id is not among the current offers; nothing is fetched.
Ref<RuntimeProfileData> PvpService::GetMatchmakingOpponent(const std::string& id) const {
    const auto found =
        std::ranges::find_if(currentMatchmakingOpponents, [&id](const auto& opponent) { return opponent->id == id; });
    return found == currentMatchmakingOpponents.end() ? nullptr : *found;
}

void PvpService::RemoveMatchmakingOpponent(const Ref<RuntimeProfileData>& profile) {
    if (!profile) {
        return;
    }
    // Compares with Equals, not by id as the lookup above does, and removes one entry at most.
    const auto found = std::ranges::find_if(currentMatchmakingOpponents,
                                            [&profile](const auto& opponent) { return opponent->Equals(*profile); });
    if (found != currentMatchmakingOpponents.end()) {
        currentMatchmakingOpponents.erase(found);
    }
}

int PvpService::GetRerollCost() {
    const Ref<GameConfig> config = gameConfig();
    // Never below zero, so that a level under the unlock pays the base price and not less. With a
    // base of 100, a rise of 20 and an unlock at 5, level 8 pays 100 + 20 * 3 = 160, and level 4
    // pays 100.
    const int levelsAbove = std::max(runtimeProgressionData()->pirateLevel - config->pvpPirateLevelUnlock, 0);
    return config->pvpRerollBaseSCCost + config->pvpRerollInflationSCCost * levelsAbove;
}

Task<> PvpService::RerollOpponent(std::string opponentId, float targetWinRate, Action<Ref<RuntimeProfileData>> success,
                                  Action<> failure) {
    // Only 400 and 404 run `failure` through this table; an empty answer or a server error leads
    // to the disconnect screen without a callback.
    const Reactions reactions{
        .label = "[PvP] Reroll Opponent Failed.",
        .canceled = "[PvP] Reroll Opponent Cancelled. Request cancelled.",
        .canceledToReports = true,
        .empty = {Notice::Disconnect, EmptyJson},
        .refusals =
            {{{400, 404},
              {Notice::Report,
               "Reroll opponent failed to find opponent or a suitable replacement. Error code: {0} Request: {1}",
               failure}}},
        .serverError = {Notice::Disconnect, "Server error while trying to reroll. Error code: {0} Request: {1}"}};
    // Set just before `success` is called. If that callback then throws, the handler at the end
    // does not run `failure` on top of it.
    bool succeeded = false;
    // `opponentId` is copied into the request and not moved, because the answer needs it again to
    // find the offer to replace.
    co_await ServerCall(
        RPC_REROLL_OPPONENT,
        [&] { return ToJson(RerollOpponentRequest{.opponentId = opponentId, .targetWinRate = targetWinRate}); },
        reactions,
        [&](const Answer& answer) {
            const auto replacement = ParseProfile(JsonValue::Parse(answer.response.RpcJson, "opponent"), "opponent");
            auto& opponents = currentMatchmakingOpponents;
            const auto found = std::ranges::find_if(
                opponents, [&opponentId](const auto& opponent) { return opponent->id == opponentId; });
            // The replacement takes the place of the old offer, so the order of the others is
            // kept. If that offer has gone in the meantime, it is added at the end.
            if (found == opponents.end()) {
                opponents.push_back(replacement);
            } else {
                *found = replacement;
            }
            // A reroll changes the current opponent as well as the offers.
            currentOpponentProfileData = replacement;
            succeeded = true;
            Invoke(success, replacement);
        },
        // The enter screen waits behind "loading_cloud" for one of the two callbacks.
        Caught("[PvP] Reroll Opponent Error.", "Caught exception: ", [&] {
            if (!succeeded) {
                Invoke(failure);
            }
        }));
}

Task<> PvpService::GetSkirmishProfiles(std::string opponentId, Action<ProfileList> success, Action<> failure) {
    std::optional<ProfileList> profiles;
    co_await ServerCall(
        RPC_GET_SKIRMISH_PROFILES,
        [&] { return ToJson(GetSkirmishProfilesRequest{.opponentId = std::move(opponentId)}); },
        ProfileReactions(SkirmishProfilesRead, failure),
        [&](const Answer& answer) { profiles = ParseProfiles(answer.response.RpcJson); },
        Caught("[PvP] GetSkirmishProfiles Error.", "Caught Exception: ", failure));
    // The match's screens hear of the profiles only once the call is closed.
    if (profiles) {
        // Outside the call, an exception from `success` goes to whoever awaits this task, and does
        // not reach the handler above, which would run `failure`.
        Invoke(success, *profiles);
    }
}

Task<> PvpService::SetCurrentOpponent(std::string opponentId, Action<Ref<RuntimeProfileData>> success,
                                      Action<> failure) {
    const auto onProfiles = [this, opponentId, success, failure](const ProfileList& profiles) {
        const auto found =
            std::ranges::find_if(profiles, [&opponentId](const auto& profile) { return profile->id == opponentId; });
        // An answer without the wanted opponent clears the earlier one, so that nobody fights on
        // with a stale profile. When the request itself fails, this lambda does not run and the
        // earlier opponent stays.
        currentOpponentProfileData = found == profiles.end() ? nullptr : *found;
        if (currentOpponentProfileData) {
            Invoke(success, currentOpponentProfileData);
        } else {
            Invoke(failure);
        }
    };
    co_await GetSkirmishProfiles(opponentId, onProfiles, failure);
}

void PvpService::SetSkirmishCurrentOpponent() {
    RunSetSkirmishCurrentOpponent();
}

Task<> PvpService::RunSetSkirmishCurrentOpponent() {
    // While a battle is being reloaded after a pause the loading cloud is not opened, and
    // OnSetCurrentOpponentSuccess loads no level either: only the opponent's profile is fetched
    // again.
    if (!IsReloadingBattleFromPause) {
        guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD, false);
    }
    co_await SetCurrentOpponent(
        runtimePlayerData()->pvpLastOpponentId.value_or(""),
        [this](const Ref<RuntimeProfileData>& opponent) { OnSetCurrentOpponentSuccess(opponent); },
        [this] { OnSetCurrentOpponentFailed(); });
}

void PvpService::OnSetCurrentOpponentSuccess(const Ref<RuntimeProfileData>& opponent) {
    const bool reloading = IsReloadingBattleFromPause;
    currentOpponentProfileData = opponent;
    if (reloading) {
        return;
    }
    // The map comes from the player's save. An id that the game's data does not know throws, since
    // there would be no level to load.
    const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmish(runtimePlayerData()->currentSkirmishLevelId);
    if (!skirmish) {
        throw InvalidOperationError("No PvP battle map " + runtimePlayerData()->currentSkirmishLevelId);
    }
    levelLoaderSystem->LoadLevelWithLoadingScreen(skirmish->levelDetailsId, true, {});
}

void PvpService::OnSetCurrentOpponentFailed() {
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    // The panel is given the same entry point again, so each retry goes through the whole
    // sequence. Without a panel, no retry is offered.
    if (const auto panel =
            guiService->OpenPanelView<ReconnectPanelViewPresenter>(Constants::PANEL_ID_RECONNECT_PANEL)) {
        panel->Setup(3, [this] { SetSkirmishCurrentOpponent(); });
    }
}

// The leaderboard, the log, the clock and names.

Task<> PvpService::GetLeaderboard(Action<std::vector<PvpLeaderboardRecordData>, std::string> success) {
    // This does not go through ServerCall, because the client's own listing returns records and
    // not a JSON text. It therefore opens, checks and releases its call by itself.
    ServerCallSource call = NewCall();
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::RequireSession();
        const std::string userId = GetUserIdFromSession();
        // Throws into the handler below, so a missing client ends at the disconnect screen like a
        // failed request.
        if (!session->NakamaClientInstance) {
            throw InvalidOperationError("The game-server session has no client");
        }
        // The user's id is passed as an owner, so that the player's own record can come back apart
        // from the top rows, even when it is not among them.
        const LeaderboardRecordList answer = co_await session->NakamaClientInstance->ListLeaderboardRecords(
            session->NakamaSessionInstance, LEADERBOARD_ID, {userId}, gameConfig()->pvpLeaderboardCount,
            call.Options());
        // The answer may arrive although the call was canceled in the meantime. It is then
        // dropped, and `success` does not run.
        if (call.IsCancellationRequested()) {
            LogWrapper::Log("[PvP] GetLeaderboard Cancelled. Request cancelled.");
        } else {
            std::vector<PvpLeaderboardRecordData> rows;
            for (const LeaderboardRecord& record : answer.records) {
                // Metadata that cannot be read throws, and then the whole board is given up, not
                // just this row.
                rows.push_back(PvpLeaderboardRecordData::ParseLeaderboardRecord(record));
            }
            const auto own = std::ranges::find_if(answer.ownerRecords,
                                                  [&userId](const auto& record) { return record.ownerId == userId; });
            // The own rank is passed on as the server's text. A player who has no record yet gets
            // "-".
            Invoke(success, rows, own == answer.ownerRecords.end() ? std::string("-") : own->rank);
        }
    } catch (const OperationCanceledError&) {
        // Stands before the general handler, so that a cancellation is logged and does not open
        // the disconnect screen.
        LogWrapper::Log("[PvP] GetLeaderboard Cancelled. Request cancelled.");
    } catch (const std::exception& exception) {
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
        guiService->OpenDisconnectPanelView();
        ErrorReporting::RecordException(exception);
    }
    // Reached on each of the paths above, since the handlers do not throw again.
    call.Release();
}

Task<> PvpService::GetBattleLogs(std::string cacheableCursor,
                                 Action<std::string, std::vector<Ref<PvpBattleLogEntryData>>, int> success,
                                 Action<> failure) {
    // No reaction here disturbs the player: they report and run `failure`. An answer that cannot
    // be parsed is reported too, but runs no callback.
    const Reactions reactions{
        .label = "[PvP] GetBattleLogs Failed.",
        .canceled = "[PvP] GetBattleLogs Cancelled. Request cancelled.",
        .empty = {Notice::Report, EmptyJson, failure},
        .refusals = {{{400}, {Notice::Report, "Battle logs cursor invalid. Error code: {0}", failure}}},
        .serverError = {Notice::Report, "Server error while getting battle logs. Error code: {0}", failure}};
    co_await ServerCall(
        RPC_GET_BATTLE_LOGS, [&] { return ToJson(BattleLogRequest{.cacheableCursor = std::move(cacheableCursor)}); },
        reactions,
        [&](const Answer& answer) {
            const auto log = FromJson<BattleLogResponse>(answer.response.RpcJson, "battle logs");
            // Kept beside the cursor in the player's save, which is not changed here. The
            // comparison below thus gives the same result until that one is moved on.
            currentBattleLogCacheableCursor = log.cacheableCursor;
            const std::string& seen = runtimePlayerData()->pvpBattleLogsCacheableCursor;
            const std::string& latest = log.cacheableCursor;
            // True when the server has a cursor that differs from the saved one. Saved "c1" and
            // latest "c2" is news; "c1" twice is not; a first "c1" with nothing saved is; an empty
            // latest cursor is not.
            const bool hasNews = seen.empty() ? !latest.empty() : !latest.empty() && seen != latest;
            if (const auto mark = dataBindingService->GetData<bool>(Constants::DATABINDING_SHOW_PVP_NOTIF)) {
                mark->SetValue(hasNews);
            }
            Invoke(success, log.cacheableCursor, log.entries, log.newCount);
        },
        Caught("[PvP] GetBattleLogs Error.", "Caught exception: "));
}

Task<> PvpService::GetServerTime(Action<DateTime> successAction) {
    // No refusals are listed, so a refused request also takes the server-error reaction and opens
    // the disconnect screen.
    const Reactions reactions{
        .label = "[PvP] Get Server Time Failed.",
        .canceled = "[PvP] Get Server Time Cancelled. Request cancelled.",
        .empty = {Notice::Disconnect, EmptyJson},
        .serverError = {Notice::Disconnect, "Server error while trying to get server time. Error code: {0}."}};
    bool answered = false;
    const bool canceledHere = co_await ServerCall(
        RPC_GET_TIME, [] { return std::string(); }, reactions,
        [&](const Answer& answer) {
            const auto time = FromJson<GetTimeResponse>(answer.response.RpcJson, "server time");
            // The answer counts whole seconds since the start of 1970 in UTC: 86400 gives midnight
            // at the start of 2 January 1970.
            const DateTime serverTime = DateTime::FromUnixSeconds(time.unix_utc);
            // Set after parsing but before the callbacks, so that an exception thrown by a
            // listener does not make the time count as unread.
            answered = true;
            Invoke(successAction, serverTime);
            EventDispatcherService<DateTime>::Dispatch(Constants::EVENT_ON_SERVER_TIME_RETURNED, serverTime);
        },
        Caught("[PvP] Get Server Time Error.", "Caught Exception: ", [] {
            // After an exception the listeners get the device's own clock, so that they are not
            // left waiting. The empty and server-error reactions dispatch nothing.
            EventDispatcherService<DateTime>::Dispatch(Constants::EVENT_ON_SERVER_TIME_RETURNED, Time::UtcNow());
        }));
    // Whoever waits for the time would otherwise wait for ever behind the disconnect screen.
    if (!answered && !canceledHere) {
        throw InvalidOperationError("The server's time could not be read");
    }
}

Task<> PvpService::ValidateTextProfanity(std::string text, Action<std::string> success, Action<> failure,
                                         Action<> connectionError) {
    // Splits the outcomes among the callbacks: a refused text runs `failure`, a failed connection
    // runs `connectionError`, both without a report. The other errors open the disconnect screen
    // and run neither.
    const Reactions reactions{
        .label = "[PvP] ValidateTextProfanity Failed.",
        .canceled = "[PvP] ValidateTextProfanity Failed. Request cancelled.",
        .empty = {Notice::Disconnect, EmptyJson},
        // A refused text is the player's to change, not a fault.
        .refusals = {{{400}, {Notice::None, "", failure}}},
        .socketFailure = Reaction{Notice::None, "", connectionError},
        .serverError = {Notice::Disconnect, "Server error while validating text profanity. Error code: {0}"}};
    co_await ServerCall(
        RPC_PROFANITY_CHECK,
        [&] {
            return ToJson(ProfanityCheckRequest{.languageCode = GameUtils::GetLanguageCode(), .text = std::move(text)});
        },
        reactions,
        [&](const Answer& answer) {
            // The caller gets the text from the answer, which need not equal the one that was
            // sent.
            Invoke(success, FromJson<ProfanityCheckResponse>(answer.response.RpcJson, "profanity check").text);
        },
        [&](const std::exception& exception) {
            // Unlike TriggerDisconnectException, this does not stop the game time or close the
            // loading cloud.
            guiService->OpenDisconnectPanelView();
            ErrorReporting::RecordException(exception);
        });
}

// The records.

Ref<RuntimePlayerData> PvpService::runtimePlayerData() {
    // Asked for anew on each call and not kept, so the code above works with the record the
    // service holds at that moment. A method that keeps the reference across an await goes on with
    // the one it took. The accessors below work alike.
    return runtimePlayerDataService->GetRuntimePlayerData();
}

Ref<RuntimeProgressionData> PvpService::runtimeProgressionData() {
    return runtimeProgressionDataService->GetRuntimeProgressionData();
}

Ref<RuntimeShipData> PvpService::runtimeShipData() {
    return runtimeShipDataService->GetRuntimeShipData();
}

Ref<RuntimeCrewData> PvpService::runtimeCrewData() {
    return runtimeCrewDataService->GetRuntimeCrewData();
}

Ref<RuntimeCurrencyData> PvpService::runtimeCurrencyData() {
    return runtimeCurrencyDataService->GetRuntimeCurrencyData();
}

Ref<GameConfig> PvpService::gameConfig() {
    return dataProviderSystem->GetGameConfig();
}

}  // namespace brinehold
